# `cpack -G DEB` in the build folder makes grovekeep_<version>_<arch>.deb from the install
# rules: its library dependencies are read from the program (dpkg-shlibdeps), and what the
# program opens only when needed is recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grovekeep)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quorrel)
set(CPACK_PACKAGE_CONTACT "Quorrel <support@quorrel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn-to-read game for children of 3 to 7")
set(CPACK_PACKAGE_DESCRIPTION "A child drags the letters of a word onto its picture, hears each letter
and the whole word, and earns stars in a short exam at the end of each level.
It teaches Russian, or Ukrainian with a Ukrainian interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl fetches remote settings from an http(s) address and is opened only then; xdg-open
# opens the grown-ups' links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcurl4, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/" "/\\\\.git/")
include(CPack)
