#pragma once

// Shared by the libFuzzer harnesses: a Qt application object for code that needs one, and a
// small reader that splits the fuzzer's bytes into the values a harness needs.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace kv::fuzz {

// One application object per process, made before the first input.
inline void initQt() {
    static int argc = 1;
    static char name[] = "kv_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// Takes values off the front of the input; whatever is left is the rest.
class Input {
public:
    Input(const uint8_t* data, std::size_t size) : m_data(reinterpret_cast<const char*>(data)), m_size(size) {}
    bool empty() const { return m_size == 0; }
    uint8_t byte() {
        if (m_size == 0) return 0;
        --m_size;
        return static_cast<uint8_t>(*m_data++);
    }
    bool flag() { return byte() & 1; }
    // Bytes up to the next separator byte (not included), or the rest.
    QByteArray field(char separator = '\x1f') {
        std::size_t n = 0;
        while (n < m_size && m_data[n] != separator) ++n;
        QByteArray out(m_data, static_cast<qsizetype>(n));
        const std::size_t taken = n < m_size ? n + 1 : n;
        m_data += taken;
        m_size -= taken;
        return out;
    }
    QString text(char separator = '\x1f') { return QString::fromUtf8(field(separator)); }
    // The rest without a copy: it ends where libFuzzer's buffer ends, with no terminator after
    // it, so a read past the end is caught.
    QByteArray restInPlace() {
        const QByteArray out = QByteArray::fromRawData(m_data, static_cast<qsizetype>(m_size));
        m_data += m_size;
        m_size = 0;
        return out;
    }
    QByteArray rest() {
        QByteArray out(m_data, static_cast<qsizetype>(m_size));
        m_data += m_size;
        m_size = 0;
        return out;
    }

private:
    const char* m_data;
    std::size_t m_size;
};

// A broken property: report it the way libFuzzer keeps a crash file.
[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace kv::fuzz
