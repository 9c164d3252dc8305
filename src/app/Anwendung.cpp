#include "app/Anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

QTranslator* RichteAnwendungEin() {
    // QApplication took the C library's locale from the environment; the core formats and
    // parses numbers and dates in C.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* qtbase = new QTranslator(qApp);
    if (qtbase->load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtbase);
    }
    QApplication::setApplicationName(QStringLiteral("Ruvek"));
    return qtbase;
}
