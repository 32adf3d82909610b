/*
 * Turns one key press into an effect and changes no panel state itself: decide reads the key and a
 * snapshot of the state, and returns what to do. The caller must carry the returned prefix and
 * time into the next state, or type-ahead cannot grow past one key. Shortcuts come first, then the
 * search field's claim on the keys, then movement through the list, and letters last. Titles are
 * matched by ICU collators kept per thread and language tag.
 */
#include "shell/status_menu_keys.h"

#include <QHash>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace kv::StatusMenuKeys {

namespace {

// ICU copies exactly the given length, so the view may be a slice without a terminator, as
// beginsWith passes.
icu::UnicodeString unicode(QStringView s) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(s.utf16()), int32_t(s.size()));
}

// One primary-strength collator per locale, made on first use.
const icu::Collator* collator(const QLocale& locale) {
    // One cache per thread needs no lock, and the returned pointer lives as long as that cache. A
    // failure is stored as null too, so it is not tried again at each key.
    thread_local QHash<QString, std::shared_ptr<icu::Collator>> made;
    const QString tag = locale.language() == QLocale::C ? QStringLiteral("und") : locale.bcp47Name();
    auto found = made.find(tag);
    if (found == made.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::shared_ptr<icu::Collator> c(
            icu::Collator::createInstance(icu::Locale::forLanguageTag(tag.toStdString(), status), status));
        // A tag that does not parse leaves its failure in status and createInstance then gives
        // null, so one test covers both steps. The status must be cleared before the second try,
        // because ICU calls do nothing when handed a failure.
        if (U_FAILURE(status) || !c) {
            status = U_ZERO_ERROR;
            c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
            if (U_FAILURE(status)) c.reset();
        }
        if (c) c->setStrength(icu::Collator::PRIMARY);
        found = made.insert(tag, c);
    }
    return found->get();
}

// Goes by code points, so a letter stored as a surrogate pair counts as one letter. Empty text
// passes; decide rules it out beforehand.
bool allLetters(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if (!QChar::isLetter(c)) return false;
    }
    return true;
}

// The four modifier keys a shortcut may hold: Shift, Ctrl, Alt and Super.
// The keypad and group-switch flags say where a key is, not how it is held.
Qt::KeyboardModifiers held(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Carries the type-ahead fields over unchanged, so keys other than letters neither extend nor
// clear the prefix.
StatusMenuKeyEffect effect(StatusMenuKeyEffect::Kind kind, const StatusMenuKeyState& state,
                           std::optional<StatusMenuAction> action = std::nullopt) {
    return StatusMenuKeyEffect{kind, action, state.typePrefix, state.lastTypeTime};
}

} // namespace

QList<StatusMenuAction> commands(bool unlocked) {
    QList<StatusMenuAction> list{StatusMenuAction::openVault};
    if (unlocked) list.append(StatusMenuAction::lockVault);
    list.append({StatusMenuAction::openInbox, StatusMenuAction::quit});
    return list;
}

bool beginsWith(const QString& text, const QString& prefix, const QLocale& locale) {
    if (prefix.isEmpty()) return true;
    const icu::Collator* c = collator(locale);
    if (!c) return text.startsWith(prefix, Qt::CaseInsensitive);
    const icu::UnicodeString wanted = unicode(prefix);
    // Every leading piece that ends on a character boundary, shortest first.
    for (qsizetype end = 1; end <= text.size(); ++end) {
        // Stopping before a low surrogate would cut a character in half.
        if (end < text.size() && QChar::isLowSurrogate(text.at(end).unicode())) continue;
        UErrorCode status = U_ZERO_ERROR;
        // The matching piece may differ in length from the typed prefix, hence the trial of each
        // length: "strass" matches the first five characters of "Straße", since ß equals ss at
        // primary strength.
        if (c->compare(unicode(QStringView(text).left(end)), wanted, status) == UCOL_EQUAL && U_SUCCESS(status))
            return true;
    }
    return false;
}

StatusMenuKeyEffect decide(const StatusMenuKeyInput& input, const StatusMenuKeyState& state,
                           const std::array<QString, 4>& titles, const QLocale& locale) {
    using Kind = StatusMenuKeyEffect::Kind;
    const Qt::KeyboardModifiers mods = held(input.modifiers);
    const bool commandAlone = mods == Qt::ControlModifier;

    if (input.key == Qt::Key_Escape && mods == Qt::NoModifier) return effect(Kind::dismiss, state);
    if (commandAlone && input.key == Qt::Key_W) return effect(Kind::dismiss, state);
    if (commandAlone && input.key == Qt::Key_F) return effect(Kind::focusSearch, state);
    // The shortcuts above work from the search field as well; from here on, its keys are left to
    // it.
    if (state.typing) return effect(Kind::pass, state);
    if (commandAlone) {
        if (input.key == Qt::Key_I) return effect(Kind::choose, state, StatusMenuAction::openInbox);
        if (input.key == Qt::Key_Q) return effect(Kind::choose, state, StatusMenuAction::quit);
        return effect(Kind::pass, state);
    }
    const bool backtab = input.key == Qt::Key_Backtab || (input.key == Qt::Key_Tab && mods == Qt::ShiftModifier);
    // Shift is let through for the backward Tab alone, so Shift with a letter does not start
    // type-ahead.
    if (mods != Qt::NoModifier && !(mods == Qt::ShiftModifier && backtab)) return effect(Kind::pass, state);

    const QList<StatusMenuAction> list = commands(state.unlocked);
    const qsizetype n = list.size();
    // -1 also when the selected command has left the list, as Lock Vault does on locking. Down
    // then starts at the first command and Up at the last.
    const qsizetype index = state.selection ? list.indexOf(*state.selection) : -1;
    const qsizetype next = index >= 0 ? index + 1 : 0;
    const qsizetype previous = index >= 0 ? index - 1 : -1;
    // Wraps at both ends. C++ keeps the sign of a remainder, hence the added n: with three
    // commands, -1 becomes 2 and 3 becomes 0.
    const auto at = [&](qsizetype i) { return list.at(((i % n) + n) % n); };

    if (backtab) return effect(Kind::select, state, at(previous));
    switch (input.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return effect(Kind::choose, state, state.selection.value_or(StatusMenuAction::openVault));
    case Qt::Key_Down:
    case Qt::Key_Tab:
        return effect(Kind::select, state, at(next));
    case Qt::Key_Up:
        return effect(Kind::select, state, at(previous));
    case Qt::Key_Home:
        return effect(Kind::select, state, list.first());
    case Qt::Key_End:
        return effect(Kind::select, state, list.last());
    default:
        break;
    }

    // Type-ahead.
    if (input.text.isEmpty() || !allLetters(input.text)) return effect(Kind::pass, state);
    StatusMenuKeyEffect result = effect(Kind::swallow, state);
    // "l" at 10.0 and "o" at 10.5 seek "lo"; with the "o" at 10.9 the search starts over with "o".
    const QString candidate =
        input.time - state.lastTypeTime < typeAheadWindow ? state.typePrefix + input.text : input.text;
    result.lastTypeTime = input.time;
    // From the command after the current one round to the current one.
    QList<StatusMenuAction> order;
    for (qsizetype i = 0; i < n; ++i) order.append(at(next + i));
    // Indexed by the action's own number, not its place in the list, so the titles still fit when
    // Lock Vault is missing.
    const auto title = [&](StatusMenuAction a) { return titles[std::size_t(a)]; };
    for (const StatusMenuAction a : order) {
        if (beginsWith(title(a), candidate, locale)) {
            result.kind = Kind::select;
            result.action = a;
            result.typePrefix = candidate;
            return result;
        }
    }
    // The longer prefix matched nothing, so the new letter is tried alone. This is how pressing
    // "l" twice quickly steps on to the next title with "l": "ll" fails, then "l" is sought from
    // the following command.
    result.typePrefix = input.text;
    for (const StatusMenuAction a : order) {
        if (beginsWith(title(a), input.text, locale)) {
            result.kind = Kind::select;
            result.action = a;
            return result;
        }
    }
    // With no match the key is still used up, and its letter stays as the start of the next
    // prefix.
    return result;
}

} // namespace kv::StatusMenuKeys
