#include "platform/crypto.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Every text of a parsed document is wiped, however deep, and without a recursion that a
// hostile nesting depth could drive.
TEST(WipeJson, EmptiesEveryTextAtAnyDepth) {
    std::string deep;
    for (int i = 0; i < 2000; ++i) deep += "[";
    deep += "\"inner secret\"";
    for (int i = 0; i < 2000; ++i) deep += "]";
    const std::string text = R"({"password": "p4ss", "items": [{"notes": "n", "n": 1}, "x"], "deep": )" + deep + "}";
    nlohmann::json document = nlohmann::json::parse(text);
    kv::crypto::wipeJson(document);
    EXPECT_EQ(document["password"], "");
    EXPECT_EQ(document["items"][0]["notes"], "");
    EXPECT_EQ(document["items"][0]["n"], 1);
    EXPECT_EQ(document["items"][1], "");
    const nlohmann::json* inner = &document["deep"];
    while (inner->is_array()) inner = &(*inner)[0];
    EXPECT_EQ(*inner, "");
}

} // namespace
