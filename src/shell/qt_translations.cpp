#include "shell/qt_translations.h"

#include "text/copy.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kv {

QtTranslations::QtTranslations(const Copy& copy, QString folder, QObject* parent)
    : QObject(parent), m_copy(copy), m_folder(std::move(folder)) {
    connect(&copy, &Copy::selectionChanged, this, &QtTranslations::reload);
    reload();
}

QtTranslations::~QtTranslations() {
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
}

QString QtTranslations::systemFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void QtTranslations::reload() {
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
    m_installed = false;
    m_loaded.clear();
    // English needs no table; an English table would only shadow Qt's own texts.
    const QString code = m_copy.code();
    if (code.isEmpty() || code == QLatin1String("en")) return;
    // The locale's languages, most specific first: "pt-BR" finds qtbase_pt_BR, "zh-Hans" finds
    // qtbase_zh_CN, "de-CH" falls back to qtbase_de.
    if (!m_translator.load(m_copy.locale(), QStringLiteral("qtbase"), QStringLiteral("_"), m_folder)) return;
    m_loaded = m_translator.filePath();
    m_installed = QCoreApplication::installTranslator(&m_translator);
}

} // namespace kv
