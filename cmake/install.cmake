# Installation as a desktop application, and the Debian package.
include(GNUInstallDirs)

set(TOLVEX_EXECUTABLE tolvex)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/tolvex.desktop.in
               ${CMAKE_BINARY_DIR}/generated/${TOLVEX_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/tolvex.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/${TOLVEX_APP_ID}.metainfo.xml @ONLY)

install(FILES ${CMAKE_BINARY_DIR}/generated/${TOLVEX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/generated/${TOLVEX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${TOLVEX_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tolvex-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TOLVEX_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tolvex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TOLVEX_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolvex)

# cpack -G DEB (in the build folder): the package's dependencies are computed
# from the installed binaries.
set(CPACK_PACKAGE_NAME tolvex)
set(CPACK_PACKAGE_VENDOR "${TOLVEX_MAKER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Conversor de unidades de pesas y medidas")
set(CPACK_PACKAGE_DESCRIPTION
    "Tolvex convierte unidades de pesas y medidas mientras se escribe: velocidad, temperatura,\nsuperficie, volumen y capacidad, longitud, bases de numeración, números romanos,\nnúmeros en letras e índice de masa corporal, entre otras.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TOLVEX_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_FILE_NAME "tolvex_${PROJECT_VERSION}_${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOLVEX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core | fonts-freefont-ttf")
# Qt's native Wayland platform: without it a Wayland session runs the program
# through XWayland (blurry at a scale of 2).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Only the program goes into the package, never the tests or benchmarks.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
# Nor are they built for it: installing no longer builds every target first, and
# cpack builds the installed programs alone (the program and its web helper)
# before it installs them, so that a package from a fresh build tree compiles no
# test and no benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(tolvex_installed)
add_dependencies(tolvex_installed tolvex)
if(TARGET tolvex-web)
  add_dependencies(tolvex_installed tolvex-web)
endif()
if(TARGET tolvex-raster-integration)
  add_dependencies(tolvex_installed tolvex-raster-integration)
endif()
cmake_host_system_information(RESULT TOLVEX_CORES QUERY NUMBER_OF_LOGICAL_CORES)
set(CPACK_INSTALL_COMMANDS
    "${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target tolvex_installed --parallel ${TOLVEX_CORES}")
include(CPack)
