# The Debian package: `cmake --build build --target package` makes
# build/mivo_<version>_<arch>.deb with the program, mivo-cli, the desktop
# entry, the file type of counseling files and the icon. The libraries the
# programs link come in as dependencies through dpkg-shlibdeps; the
# packages the programs need at run time without linking them are named
# here: the hand-off to the mail client (xdg-email), Qt's platform plugins,
# the German texts of Qt's own dialogs, and the fonts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mivo)
set(CPACK_PACKAGE_VENDOR "Mivo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Laufbahnplanung für die gymnasiale Oberstufe")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Mivo plant die Kurse der Oberstufe für alle sechs Halbjahre und prüft sie gegen die Prüfungsordnung. "
    "Schülerinnen und Schüler öffnen die Beratungsdatei ihrer Schule, tragen die Kursarten ein, lesen jede "
    "offene Verpflichtung als Meldung, drucken den Beratungsbogen und senden die Datei zurück. Mit mivo-cli "
    "für Skripte.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Mivo-Projekt <mivo@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
