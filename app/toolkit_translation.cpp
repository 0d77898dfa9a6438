#include "app/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

using namespace Qt::Literals::StringLiterals;

bool radixo::LoadToolkitTranslation()
{
#ifdef Q_OS_WIN
    // Qt on Windows has no translations folder of its own: the program
    // carries the translation in its resources.
    const QString folder = u":/translations"_s;
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(u"qtbase_de"_s, folder))
        return false;
    return QCoreApplication::installTranslator(translator.release());
}
