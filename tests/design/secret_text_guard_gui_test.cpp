// The accessibility guard: a field that hides what is typed tells accessibility clients bullets,
// never the typed text; every other field's events pass as they are. (The offscreen platform has
// no accessibility bridge, so the toolkit raises no events here: the events a line edit raises
// are handed to the guard as the toolkit would. The end-to-end tests watch the real bridge.)

#include "design/secret_text_guard.h"

#include <QAccessible>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace kv {
namespace {

struct Heard {
    QAccessible::Event type;
    QString text; // inserted, removed, or "removed|inserted"
    int position;
};

std::vector<Heard> heard;

void record(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        heard.push_back({event->type(), e->textInserted(), e->changePosition()});
        break;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        heard.push_back({event->type(), e->textRemoved(), e->changePosition()});
        break;
    }
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        heard.push_back({event->type(), e->textRemoved() + QLatin1Char('|') + e->textInserted(), e->changePosition()});
        break;
    }
    default:
        heard.push_back({event->type(), QString(), -1});
    }
}

class SecretTextGuardTest : public ::testing::Test {
protected:
    SecretTextGuardTest() {
        heard.clear();
        SecretTextGuard::install(record);
    }
    ~SecretTextGuardTest() override { SecretTextGuard::uninstall(); }

    // What a line edit raises while "Fake-pw9" is typed, replaced and erased.
    static void raise(QLineEdit& field) {
        QAccessibleTextInsertEvent typed(&field, 0, QStringLiteral("Fake-pw9"));
        SecretTextGuard::handle(&typed);
        QAccessibleTextUpdateEvent replaced(&field, 0, QStringLiteral("Fake-pw9"), QStringLiteral("other"));
        SecretTextGuard::handle(&replaced);
        QAccessibleTextRemoveEvent erased(&field, 4, QStringLiteral("r"));
        SecretTextGuard::handle(&erased);
        QAccessibleValueChangeEvent value(&field, QStringLiteral("othe"));
        SecretTextGuard::handle(&value);
        QAccessibleEvent focus(&field, QAccessible::Focus);
        SecretTextGuard::handle(&focus);
    }
};

TEST_F(SecretTextGuardTest, APlainFieldPassesEveryEventUnchanged) {
    QLineEdit field;
    raise(field);
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[0].text, QStringLiteral("Fake-pw9"));
    EXPECT_EQ(heard[1].text, QStringLiteral("Fake-pw9|other"));
    EXPECT_EQ(heard[2].text, QStringLiteral("r"));
    EXPECT_EQ(heard[3].type, QAccessible::ValueChanged);
    EXPECT_EQ(heard[4].type, QAccessible::Focus);
}

TEST_F(SecretTextGuardTest, AHiddenFieldTellsBulletsOnlyAndNoValue) {
    const QString bullet(QChar(0x2022));
    for (const QLineEdit::EchoMode mode : {QLineEdit::Password, QLineEdit::PasswordEchoOnEdit, QLineEdit::NoEcho}) {
        heard.clear();
        QLineEdit field;
        field.setEchoMode(mode);
        raise(field);
        ASSERT_EQ(heard.size(), 4u) << int(mode);
        EXPECT_EQ(heard[0].type, QAccessible::TextInserted);
        EXPECT_EQ(heard[0].text, bullet.repeated(8));
        EXPECT_EQ(heard[1].type, QAccessible::TextUpdated);
        EXPECT_EQ(heard[1].text, bullet.repeated(8) + QLatin1Char('|') + bullet.repeated(5));
        EXPECT_EQ(heard[2].type, QAccessible::TextRemoved);
        EXPECT_EQ(heard[2].text, bullet);
        EXPECT_EQ(heard[2].position, 4) << "where the change was stays told";
        EXPECT_EQ(heard[3].type, QAccessible::Focus) << "the value change is not passed on";
    }
}

TEST_F(SecretTextGuardTest, ARevealedFieldPassesItsTextAgain) {
    QLineEdit field;
    field.setEchoMode(QLineEdit::Password);
    field.setEchoMode(QLineEdit::Normal);
    raise(field);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].text, QStringLiteral("Fake-pw9"));
}

} // namespace
} // namespace kv
