# The Debian package: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr
# (scripts/paket does all of it).
set(CPACK_PACKAGE_NAME ruvek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ruvek-Entwickler")
set(CPACK_PACKAGE_CONTACT "Ruvek-Entwickler <ruvek@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rotor design for small wind turbines")
# Debian shows the lines as they are: at most 80 columns each, a blank line between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION "\
Ruvek designs the rotor of small horizontal-axis wind turbines. From a data
sheet (rated power, number of blades, tip-speed ratio, wind speed, blade
profile) it sizes the rotor, computes chord and twist of the optimal blade or
of one of five simplified blades, draws the data sheet, the blade and its
sections to scale, prints templates at true size and computes characteristic
curves with a blade-element model.

The package holds the desktop program ruvek with a German user interface, the
command-line program ruvek-cli, the help pages and examples.

Deutsch: Entwurf der Rotoren kleiner Windräder - Auslegung, Flügelgeometrie,
maßstäbliche Zeichnungen, Schablonen in Originalgröße und Kennlinien.")

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linker does not see: the icon engine that draws the SVG icons, the window system
# plugins (only recommended by Qt's GUI library), and the fixed-pitch font of the drawings.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins, fonts-dejavu-core")
# German for Qt's own dialogs (file, print and message boxes).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/;/\\\\.git/")

include(CPack)
