#pragma once

#include "vault/login.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <span>
#include <vector>

namespace kv::VaultRecord {

// The stored record as a value.
struct File {
    int version = 1;
    QList<Login> logins; // display order when written
    std::optional<QByteArray> iconKey;
};

class Encoded;

// Where a reading hands each login, in the record's order, instead of keeping a list of them.
class LoginSink {
public:
    virtual ~LoginSink() = default;
    // Takes the login (moving from it), or refuses it because its id was taken already, which
    // makes the record unreadable.
    virtual bool take(Login& login) = 0;
    // Wipes and forgets every login taken so far: the record names its list again, and the
    // later list counts.
    virtual void restart() = 0;
};

// Absent bytes are an empty vault; anything unreadable throws VaultError::unreadable. Stored
// logins are taken as they stand.
File decode(const std::optional<QByteArray>& bytes);
// The same, handing the logins to the sink (which wipes those it took when this throws), and
// returning the icon key. `kept` then holds the bytes when they are exactly what encode() writes
// for the logins read, in the order read (a record this program wrote), and nothing otherwise.
std::optional<QByteArray> decode(const std::optional<QByteArray>& bytes, Encoded& kept, LoginSink& sink);
// The exact bytes of the record: compact JSON, sorted keys, the logins in the order given.
QByteArray encode(const File& file);
// The same for version 1, from logins held elsewhere.
QByteArray encode(std::span<const Login* const> logins, const std::optional<QByteArray>& iconKey);
// Throws VaultError::unreadable for every record that unlock would refuse.
void validateStoredFile(const QByteArray& bytes);

// A record's bytes kept with the length of each login's object, so that a change of one login
// makes the next record by moving bytes instead of encoding every login again. The bytes are
// always exactly encode()'s for the logins in the order kept. They hold every secret of the
// vault: wiped when cleared, replaced or destroyed, and never left behind in released memory.
class Encoded {
public:
    Encoded() = default;
    ~Encoded() { clear(); }
    Encoded(Encoded&& other) noexcept { *this = std::move(other); }
    Encoded& operator=(Encoded&& other) noexcept;
    Encoded(const Encoded&) = delete;
    Encoded& operator=(const Encoded&) = delete;

    // The record (version 1) of these logins, in this order.
    static Encoded of(std::span<const Login* const> logins, const std::optional<QByteArray>& iconKey);

    // Another holder of the same record: the bytes shared, the lengths copied. A change of either
    // leaves the other as it is.
    Encoded shared() const;

    // One login of a list to write: one of this record's, by its place, or another login.
    struct Piece {
        qsizetype kept = -1;
        const Login* login = nullptr;
    };
    // The record, with the same icon key, of the list given piece by piece: the objects of the
    // logins kept are copied from these bytes, and only the others are encoded.
    Encoded merged(std::span<const Piece> pieces) const;

    // No record held.
    bool isEmpty() const { return m_bytes.isEmpty(); }
    qsizetype count() const { return static_cast<qsizetype>(m_lengths.size()); }
    // Shared, not copied: a holder of these bytes past the next change keeps its own, and the
    // last holder wipes them.
    const QByteArray& bytes() const { return m_bytes; }

    // Takes out the login at `from` (none: -1) and puts `put` (none: null) at `to`, a place in the
    // list without the one taken out. The bytes change where they are when no one else holds
    // them and the room allows.
    void change(qsizetype from, const Login* put, qsizetype to);
    void clear();

private:
    friend std::optional<QByteArray> decode(const std::optional<QByteArray>& bytes, Encoded& kept, LoginSink& sink);
    qsizetype offsetOf(qsizetype index) const;
    // Takes out the login at `from` and puts the object at `to`, another place.
    void move(qsizetype from, QByteArrayView object, qsizetype to);
    // Replaces `remove` bytes at `at` with the pieces given.
    void splice(qsizetype at, qsizetype remove, QByteArrayView first, QByteArrayView second = {});

    QByteArray m_bytes;
    std::vector<qsizetype> m_lengths; // of each login's object, in order
    qsizetype m_head = 0;             // the bytes before the first object
};

} // namespace kv::VaultRecord
