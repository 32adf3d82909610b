#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace kv::test {

// A test CA and a server certificate for 127.0.0.1, made once per process with the openssl
// command-line tool into a temporary folder. Throws when openssl cannot make them.
struct TestCertificates {
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey key;
    static const TestCertificates& shared();
    // A CA of its own and a server certificate it issued for subjectAltName, e.g.
    // "DNS:www.example.test". Throws like shared().
    static TestCertificates issue(const QString& subjectAltName);
};

} // namespace kv::test
