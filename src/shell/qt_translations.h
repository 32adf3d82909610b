#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

namespace kv {

class Copy;

// Qt's own texts (the file dialog, message box buttons, the text fields' context menus) in the
// interface language: the toolkit's translation table for that language, from the system's Qt
// translations, installed for the whole application and swapped whenever the choice changes.
// Main thread.
class QtTranslations : public QObject {
    Q_OBJECT
public:
    // folder: where qtbase_<language>.qm files are; the system's Qt translations by default.
    explicit QtTranslations(const Copy& copy, QString folder = systemFolder(), QObject* parent = nullptr);
    ~QtTranslations() override;

    static QString systemFolder();
    // The table in use, empty when the language has none (Qt then speaks English).
    QString loadedFile() const { return m_loaded; }

private:
    void reload();

    const Copy& m_copy;
    QString m_folder;
    QTranslator m_translator;
    bool m_installed = false;
    QString m_loaded;
};

} // namespace kv
