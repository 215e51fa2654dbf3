# `cpack -G DEB` packs the install into grelk_<version>_amd64.deb (scripts/package runs it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grelk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Dorvane)
set(CPACK_PACKAGE_CONTACT "Dorvane <games@grelk.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "snake game: steer a hungry worm around walls and hazards")
set(CPACK_PACKAGE_DESCRIPTION
    "Grelk! is a snake game for one player. Steer a worm around a field of 20 by\n"
    "20 cells with the cursor keys, eat zimbles to score and grow, and keep clear\n"
    "of the walls, the hazards and its own tail. Grow to twenty cells, or find a\n"
    "level warp, to move on to the next of 99 levels. The ten best scores are\n"
    "kept in a top-ten table.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://grelk.example/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries the executable links come from dpkg-shlibdeps. Qt opens its window through a
# platform plugin it loads at run time, which no linked library names, so that one is added;
# and Qt's own texts (the buttons of its dialogs) in the player's language, loaded as files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
include(CPack)
