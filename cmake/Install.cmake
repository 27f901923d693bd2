# What `cmake --install` puts where (GNUInstallDirs, so a packager's prefix and layout hold):
# the program, its content pack, and what a desktop needs to list, show and start it.
set(GROVEKEEP_PROGRAM grovekeep)
set(desktop_id ${GROVEKEEP_APP_ID})
set(generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)

configure_file(packaging/grovekeep.desktop.in ${generated}/${desktop_id}.desktop @ONLY)
configure_file(packaging/grovekeep.metainfo.xml.in ${generated}/${desktop_id}.metainfo.xml @ONLY)
configure_file(packaging/grovekeep.6.in ${generated}/grovekeep.6 @ONLY)

install(TARGETS grovekeep RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/grovekeep)
install(FILES ${generated}/${desktop_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${desktop_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/grovekeep.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon theme's sizes and the scalable drawing, named by the id the desktop entry gives.
set(GROVEKEEP_ICON_SIZES 48 64 128 256 512)
foreach(size IN LISTS GROVEKEEP_ICON_SIZES)
  install(FILES assets/Icons/grovekeep-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${desktop_id}.png)
endforeach()
install(FILES assets/Icons/grovekeep.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${desktop_id}.svg)

# The code's licence and the content pack's.
install(FILES LICENSE packaging/copyright assets/LICENSES.md assets/LICENSE-Apache-2.0.txt
  assets/Fonts/OFL.txt
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
