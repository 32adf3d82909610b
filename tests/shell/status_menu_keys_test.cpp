// The status panel's key rules, row by row, and its type-ahead against the clock.
#include "shell/status_menu_keys.h"

#include <gtest/gtest.h>

using namespace kv;
using Kind = StatusMenuKeyEffect::Kind;
using A = StatusMenuAction;

namespace {

// The position of a title ties it to its command: open, lock, inbox, quit. Type-ahead finds a
// command through this order, so every translated array must keep it.
const std::array<QString, 4> english{QStringLiteral("Open Kestravond® Password…"), QStringLiteral("Lock Vault"),
                                     QStringLiteral("Open Approval Inbox"), QStringLiteral("Quit Kestravond Password")};
const QLocale en(QStringLiteral("en_US"));

constexpr auto none = Qt::NoModifier;
constexpr auto ctrl = Qt::ControlModifier; // stands for Command
constexpr auto shift = Qt::ShiftModifier;
constexpr auto alt = Qt::AltModifier;   // Option
constexpr auto meta = Qt::MetaModifier; // the Mac's Control
// Qt adds this flag to keys on the number pad. It must not count as a real modifier, or keypad
// Enter and arrows would be passed on.
constexpr auto keypad = Qt::KeypadModifier;

// One key press with the panel's state before it, followed by the effect expected. The name
// becomes part of the test's name and must still be unique once its punctuation has been replaced.
struct Row {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    // The selection before the key, not the expected one. It may name a command that is not
    // available, as in the rows with a stale lock selection.
    std::optional<A> selection;
    bool typing;
    bool unlocked;
    Kind kind;
    // Compared only for the kinds choose and select. The other rows leave it empty.
    std::optional<A> action;
};

// Expected effects worked out by hand from the rules, in their order: Escape; Command-W/F;
// the search field's keys; Command-I/Q; other modifiers; the keys over the command list.
const Row rows[] = {
    {"escape closes", Qt::Key_Escape, none, "\x1b", std::nullopt, false, true, Kind::dismiss, std::nullopt},
    {"escape closes while typing", Qt::Key_Escape, none, "\x1b", std::nullopt, true, true, Kind::dismiss, std::nullopt},
    {"shift-escape is not escape", Qt::Key_Escape, shift, "\x1b", std::nullopt, false, true, Kind::pass, std::nullopt},
    {"command-w closes", Qt::Key_W, ctrl, "\x17", A::quit, false, true, Kind::dismiss, std::nullopt},
    {"command-w closes while typing", Qt::Key_W, ctrl, "\x17", std::nullopt, true, true, Kind::dismiss, std::nullopt},
    {"command-f asks for the search field", Qt::Key_F, ctrl, "\x06", std::nullopt, false, true, Kind::focusSearch, std::nullopt},
    {"command-f again while typing", Qt::Key_F, ctrl, "\x06", std::nullopt, true, true, Kind::focusSearch, std::nullopt},
    {"command-shift-w is no close", Qt::Key_W, ctrl | shift, "\x17", std::nullopt, false, true, Kind::pass, std::nullopt},
    {"typing: return goes to the field", Qt::Key_Return, none, "\r", A::openInbox, true, true, Kind::pass, std::nullopt},
    {"typing: arrows go to the field", Qt::Key_Down, none, "", std::nullopt, true, true, Kind::pass, std::nullopt},
    {"typing: letters go to the field", Qt::Key_O, none, "o", std::nullopt, true, true, Kind::pass, std::nullopt},
    {"typing: command-i goes on", Qt::Key_I, ctrl, "\t", std::nullopt, true, true, Kind::pass, std::nullopt},
    {"typing: command-q goes on", Qt::Key_Q, ctrl, "\x11", std::nullopt, true, true, Kind::pass, std::nullopt},
    {"command-i opens the inbox", Qt::Key_I, ctrl, "\t", std::nullopt, false, true, Kind::choose, A::openInbox},
    {"command-q quits", Qt::Key_Q, ctrl, "\x11", A::openVault, false, false, Kind::choose, A::quit},
    {"other command keys go on", Qt::Key_X, ctrl, "\x18", std::nullopt, false, true, Kind::pass, std::nullopt},
    {"shift-down goes on", Qt::Key_Down, shift, "", std::nullopt, false, true, Kind::pass, std::nullopt},
    {"option-letter goes on", Qt::Key_O, alt, "ø", std::nullopt, false, true, Kind::pass, std::nullopt},
    {"control-letter goes on", Qt::Key_O, meta, "o", std::nullopt, false, true, Kind::pass, std::nullopt},
    {"shift-letter goes on", Qt::Key_O, shift, "O", std::nullopt, false, true, Kind::pass, std::nullopt},
    {"digits go on", Qt::Key_1, none, "1", std::nullopt, false, true, Kind::pass, std::nullopt},
    {"return with nothing selected opens the vault", Qt::Key_Return, none, "\r", std::nullopt, false, true, Kind::choose, A::openVault},
    {"space with nothing selected opens the vault", Qt::Key_Space, none, " ", std::nullopt, false, false, Kind::choose, A::openVault},
    {"keypad enter with nothing selected opens the vault", Qt::Key_Enter, keypad, "\r", std::nullopt, false, true, Kind::choose, A::openVault},
    {"return runs the selection", Qt::Key_Return, none, "\r", A::openInbox, false, true, Kind::choose, A::openInbox},
    {"down from nothing", Qt::Key_Down, none, "", std::nullopt, false, true, Kind::select, A::openVault},
    {"tab from nothing", Qt::Key_Tab, none, "\t", std::nullopt, false, true, Kind::select, A::openVault},
    {"up from nothing", Qt::Key_Up, none, "", std::nullopt, false, true, Kind::select, A::quit},
    {"backtab from nothing", Qt::Key_Backtab, shift, "", std::nullopt, false, true, Kind::select, A::quit},
    {"down after the last wraps", Qt::Key_Down, none, "", A::quit, false, true, Kind::select, A::openVault},
    {"up before the first wraps", Qt::Key_Up, none, "", A::openVault, false, true, Kind::select, A::quit},
    {"down moves on", Qt::Key_Down, none, "", A::openVault, false, true, Kind::select, A::lockVault},
    {"backtab moves back", Qt::Key_Backtab, shift, "", A::openInbox, false, true, Kind::select, A::lockVault},
    {"locked: down skips the lock", Qt::Key_Down, none, "", A::openVault, false, false, Kind::select, A::openInbox},
    {"locked: up skips the lock", Qt::Key_Up, none, "", A::openInbox, false, false, Kind::select, A::openVault},
    {"a stale lock selection counts as none (down)", Qt::Key_Down, none, "", A::lockVault, false, false, Kind::select, A::openVault},
    {"a stale lock selection counts as none (up)", Qt::Key_Up, none, "", A::lockVault, false, false, Kind::select, A::quit},
    {"home", Qt::Key_Home, none, "", A::quit, false, true, Kind::select, A::openVault},
    {"end", Qt::Key_End, none, "", std::nullopt, false, true, Kind::select, A::quit},
    {"keypad arrows are arrows", Qt::Key_Down, keypad, "", std::nullopt, false, true, Kind::select, A::openVault},
    {"a letter selects by title", Qt::Key_Q, none, "q", std::nullopt, false, true, Kind::select, A::quit},
    {"unlocked: l finds the lock", Qt::Key_L, none, "l", std::nullopt, false, true, Kind::select, A::lockVault},
    {"locked: l finds nothing and is used up", Qt::Key_L, none, "l", A::openInbox, false, false, Kind::swallow, std::nullopt},
    {"a letter that begins no title is used up", Qt::Key_X, none, "x", A::quit, false, true, Kind::swallow, std::nullopt},
    {"an empty text goes on", Qt::Key_F13, none, "", std::nullopt, false, true, Kind::pass, std::nullopt},
};

// Each row is judged by itself with a fresh state. Sequences of keys, where one press depends on
// the last, are covered by the TypeAhead tests.
class KeyRules : public ::testing::TestWithParam<Row> {};

TEST_P(KeyRules, GiveTheirEffect) {
    const Row& row = GetParam();
    StatusMenuKeyState state;
    state.selection = row.selection;
    state.typing = row.typing;
    state.unlocked = row.unlocked;
    // The text is decoded as UTF-8 because one row types "ø". The time can be any number here: the
    // fresh state has no earlier prefix for it to be measured against.
    const StatusMenuKeyEffect effect = StatusMenuKeys::decide(
        {row.key, row.modifiers, QString::fromUtf8(row.text), 100.0}, state, english, en);
    EXPECT_EQ(effect.kind, row.kind);
    if (row.kind == Kind::choose || row.kind == Kind::select) {
        EXPECT_EQ(effect.action, row.action);
    }
    // Only pass lets a key travel on. A swallowed key counts as handled although it changes no
    // selection, so an unmatched letter does not reach anything behind the panel.
    EXPECT_EQ(effect.handled(), row.kind != Kind::pass);
}

// GoogleTest allows only letters, digits and underscores in these names, so "command-w closes"
// becomes "command_w_closes".
std::string testName(const ::testing::TestParamInfo<Row>& row) {
    std::string name = row.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, KeyRules, ::testing::ValuesIn(rows), testName);

// Types letters one after the other at the given times, feeding each effect's selection and
// type-ahead state into the next key, as the controller does.
struct Typist {
    // Starts without a selection or prefix. The tests set unlocked themselves, so that all four
    // commands can be found.
    StatusMenuKeyState state;
    StatusMenuKeyEffect type(const char* letters, double at, const QLocale& locale = en,
                             const std::array<QString, 4>& titles = english) {
        const QString text = QString::fromUtf8(letters);
        // The key code is Key_A whatever letter is typed, so a match can come only from the text.
        StatusMenuKeyEffect effect = StatusMenuKeys::decide({Qt::Key_A, Qt::NoModifier, text, at}, state, titles, locale);
        // Only a select effect moves the selection. The prefix and the time are taken over after
        // every key, also after a swallowed one, since the next key is measured against them.
        if (effect.kind == Kind::select) state.selection = effect.action;
        state.typePrefix = effect.typePrefix;
        state.lastTypeTime = effect.lastTypeTime;
        return effect;
    }
};

TEST(TypeAhead, OAgainWithinTheWindowMovesOnToTheNextOTitle) {
    Typist t;
    t.state.unlocked = true;
    EXPECT_EQ(t.type("o", 10.0).action, A::openVault);
    EXPECT_EQ(t.state.typePrefix, "o");
    // "oo" begins nothing; the single letter is searched again after the current command.
    EXPECT_EQ(t.type("o", 10.5).action, A::openInbox);
    // The stored prefix is the single letter that matched, not "oo", so a third "o" could step on
    // in the same way. The time is renewed too, and the window runs from the latest key.
    EXPECT_EQ(t.state.typePrefix, "o");
    EXPECT_EQ(t.state.lastTypeTime, 10.5);
}

TEST(TypeAhead, OThenPWithinTheWindowSearchesAfterTheCurrentCommand) {
    Typist t;
    t.state.unlocked = true;
    t.type("o", 10.0);
    // 0.79 s is still inside the window, so the prefix grows to "op". Both "Open" titles begin
    // with it, and because the search starts after the current command, it finds the inbox and
    // does not stay on the first.
    const auto effect = t.type("p", 10.79);
    EXPECT_EQ(effect.action, A::openInbox);
    EXPECT_EQ(effect.typePrefix, "op");
}

TEST(TypeAhead, TheWindowClosesAtEightTenthsOfASecond) {
    Typist t;
    t.state.unlocked = true;
    t.type("q", 10.0);
    ASSERT_EQ(t.state.selection, A::quit);
    // 0.8 s later the prefix starts afresh: "l" alone, not "ql".
    const auto effect = t.type("l", 10.8);
    EXPECT_EQ(effect.action, A::lockVault);
    EXPECT_EQ(effect.typePrefix, "l");
}

TEST(TypeAhead, AnUnmatchedLetterKeepsTheSelectionAndStartsTheNextPrefix) {
    Typist t;
    t.state.unlocked = true;
    t.type("q", 1.0);
    // After 0.2 s the prefix would be "qz", which begins no title, and neither does "z" alone. The
    // key is used up, and only the new letter is kept, so the failed pair does not spoil the next
    // search.
    const auto effect = t.type("z", 1.2);
    EXPECT_EQ(effect.kind, Kind::swallow);
    EXPECT_EQ(t.state.selection, A::quit);
    EXPECT_EQ(effect.typePrefix, "z");
    EXPECT_EQ(effect.lastTypeTime, 1.2);
}

TEST(TypeAhead, TitlesCompareIgnoringCaseAndAccentsByTheLanguagesRules) {
    const std::array<QString, 4> german{QStringLiteral("Kestravond® Password öffnen…"), QStringLiteral("Tresor sperren"),
                                        QStringLiteral("Öffne den Posteingang"), QStringLiteral("Beenden")};
    Typist t;
    t.state.unlocked = true;
    // The first title begins with K and the second with T, so "o" can match only "Öffne", with its
    // marks ignored.
    EXPECT_EQ(t.type("o", 5.0, QLocale(QStringLiteral("de_DE")), german).action, A::openInbox);
    // Two seconds later a new prefix begins. The capital T is given without a Shift modifier, so
    // this tests the comparison of letters and not the modifier rules.
    EXPECT_EQ(t.type("T", 7.0, QLocale(QStringLiteral("de_DE")), german).action, A::lockVault);

    EXPECT_TRUE(StatusMenuKeys::beginsWith(QStringLiteral("Édition"), QStringLiteral("e"), QLocale(QStringLiteral("fr_FR"))));
    EXPECT_TRUE(StatusMenuKeys::beginsWith(QStringLiteral("LOCK"), QStringLiteral("lo"), en));
    // Every letter of the prefix has to match, not just the first.
    EXPECT_FALSE(StatusMenuKeys::beginsWith(QStringLiteral("Lock"), QStringLiteral("lx"), en));
    // In Swedish Ö is a letter of its own, not an O with marks.
    EXPECT_TRUE(StatusMenuKeys::beginsWith(QStringLiteral("Öppna"), QStringLiteral("o"), QLocale(QStringLiteral("de_DE"))));
    // The same word and letter as in the line above, with only the locale changed. Titles must
    // therefore be compared by the language's collation rules, not by stripping accents
    // beforehand.
    EXPECT_FALSE(StatusMenuKeys::beginsWith(QStringLiteral("Öppna"), QStringLiteral("o"), QLocale(QStringLiteral("sv_SE"))));
}

TEST(KeyRules, TheListSkipsTheLockWhileLocked) {
    // This order is also the path of the arrow keys, with wrapping at both ends. Leaving the lock
    // out of the list is what makes Down go from the first command straight to the inbox while
    // locked.
    EXPECT_EQ(StatusMenuKeys::commands(true), (QList<A>{A::openVault, A::lockVault, A::openInbox, A::quit}));
    EXPECT_EQ(StatusMenuKeys::commands(false), (QList<A>{A::openVault, A::openInbox, A::quit}));
}

} // namespace
