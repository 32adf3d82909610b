#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

namespace kv {

// One question to a file chooser: a file to open (of the given patterns), or a folder.
struct FileChoice {
    QString title;
    // The chooser's accept button; empty for its own.
    QString acceptLabel;
    bool folder = false;
    // The name of the file kinds offered and their glob patterns ("*.csv"); none: any file.
    QString filterName;
    QStringList patterns;
    // Where the chooser starts; empty for the owner's home folder.
    QString startFolder;

    // The folder the chooser opens in: the start folder while it is one, else the owner's home
    // folder. Never the folder the program was started from, which the owner did not choose.
    QString startingFolder() const;
};

// The desktop's own file chooser through the file chooser portal
// (org.freedesktop.portal.FileChooser) on a session bus.
class PortalFileChooser {
public:
    enum class Answer { chosen, cancelled, unavailable };
    struct Result {
        Answer answer = Answer::unavailable;
        // The chosen file or folder, a local path.
        QString path;
    };

    explicit PortalFileChooser(QDBusConnection bus = QDBusConnection::sessionBus());

    // Whether a portal runs on the bus, or the bus can start one.
    bool available() const;

    // Asks the portal and waits for the owner's answer in a local event loop, as a modal dialog
    // does. parentWindow is the portal's handle of the window it belongs to ("x11:1a0002c"), or
    // empty. Only the connection that took the question can answer it. unavailable: there is
    // no portal, or it refused the question (it has no file chooser), so the caller can ask
    // with a dialog of its own; an answer that is no local file chooses nothing.
    Result choose(const FileChoice& choice, const QString& parentWindow) const;

    static const QString service;

private:
    QDBusConnection m_bus;
};

} // namespace kv
