# A private runtime folder for the Qt programs that the build and the tests
# run outside a desktop session (icon rendering, tests, benchmarks): Qt wants
# one of mode 0700 and, without it, says on every start that it made its own.
# TELLMOOR_PRIVATE_RUNTIME is the test property that points a test at it.
set(TELLMOOR_RUNTIME_DIR ${PROJECT_BINARY_DIR}/runtime)
file(MAKE_DIRECTORY ${TELLMOOR_RUNTIME_DIR})
file(CHMOD ${TELLMOOR_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# (ENVIRONMENT_MODIFICATION, so that a test's ENVIRONMENT keeps one entry:
# gtest_discover_tests passes no list on.)
set(TELLMOOR_PRIVATE_RUNTIME ENVIRONMENT_MODIFICATION XDG_RUNTIME_DIR=set:${TELLMOOR_RUNTIME_DIR})

# tellmoor_add_game(<name>
#   SOURCES <files...>            the game's own sources (Form1 and the rest)
#   MAIN <file>                   the file with main()
#   ASSETS <folders...>           asset folders under assets/ to compile in
#   TITLE <text> SUMMARY <text> ICON <assets/...svg>
#   DESCRIPTION <text>            two or three sentences on the game, for its metainfo
#   PRODUCT_NAME <text> FILE_VERSION <text> PRODUCT_VERSION <text>
#   FIXED_VERSION <a.b.c.d> [FILE_DESCRIPTION <text>] [NO_INSTALL])
#
# Builds <name>_game (a static library of the game's windows, which the
# tests link) and the program <name> with its version record, desktop
# entry, AppStream metainfo and icons. Every installed program joins the
# global property TELLMOOR_GAMES, from which the tests and the benchmarks
# take the list of games.
function(tellmoor_add_game name)
  # (PARSE_ARGV keeps the semicolons of a text.)
  cmake_parse_arguments(PARSE_ARGV 1 G "NO_INSTALL" "MAIN;TITLE;SUMMARY;DESCRIPTION;ICON;PRODUCT_NAME;FILE_VERSION;PRODUCT_VERSION;FIXED_VERSION;FILE_DESCRIPTION"
                        "SOURCES;ASSETS")
  add_library(${name}_game STATIC ${G_SOURCES})
  target_include_directories(${name}_game PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_game PUBLIC shell_windows PRIVATE tellmoor_warnings)

  tellmoor_version_record(${name}
    PRODUCT_NAME "${G_PRODUCT_NAME}" FILE_VERSION "${G_FILE_VERSION}"
    PRODUCT_VERSION "${G_PRODUCT_VERSION}" FIXED_VERSION "${G_FIXED_VERSION}"
    FILE_DESCRIPTION "${G_FILE_DESCRIPTION}" OUT record_source)

  add_executable(${name} ${G_MAIN} ${record_source})
  target_link_libraries(${name} PRIVATE ${name}_game shell_qt tellmoor_warnings)
  tellmoor_add_assets(${name} ${G_ASSETS})

  if(G_NO_INSTALL)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY TELLMOOR_GAMES ${name})
  tellmoor_install_program(${name} TITLE "${G_TITLE}" SUMMARY "${G_SUMMARY}"
                           DESCRIPTION "${G_DESCRIPTION}" ICON "${G_ICON}"
                           VERSION "${G_PRODUCT_VERSION}")
endfunction()

# The game folders of the source tree, by the one rule that scripts/games.sh
# follows too: a game is a top-level folder holding a game.cmake, and its
# name is the folder's.
function(tellmoor_game_folders out)
  file(GLOB markers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/*/game.cmake)
  set(folders)
  foreach(marker IN LISTS markers)
    get_filename_component(folder ${marker} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Compiles the SVG artwork of the named asset folders into a target.
function(tellmoor_add_assets target)
  set(files)
  foreach(folder IN LISTS ARGN)
    file(GLOB svgs RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/${folder}/*.svg)
    list(APPEND files ${svgs})
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${target}_assets.qrc)
  set(body "<RCC>\n  <qresource prefix=\"/\">\n")
  foreach(f IN LISTS files)
    string(APPEND body "    <file alias=\"${f}\">${PROJECT_SOURCE_DIR}/assets/${f}</file>\n")
  endforeach()
  string(APPEND body "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${body}")
  qt_add_resources(rcc_source ${qrc})
  target_sources(${target} PRIVATE ${rcc_source})
  # A game's natural sizes go with its windows, into its tests as well.
  if(TARGET ${target}_game)
    tellmoor_add_artwork_sizes(${target}_game INTERFACE ${ARGN})
  else()
    tellmoor_add_artwork_sizes(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# tellmoor_add_artwork_sizes(<target> PRIVATE|INTERFACE <folders...>)
#
# Generates, at configure time, the table of the natural sizes of the SVG
# artwork in the named asset folders (the width and height attributes of
# each <svg>, in logical pixels) and compiles it into <target>, or with
# INTERFACE into everything that links <target>: an object file of its
# own, so that no static library can leave its registration out.
function(tellmoor_add_artwork_sizes target scope)
  set(rows "")
  foreach(folder IN LISTS ARGN)
    file(GLOB svgs RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/${folder}/*.svg)
    foreach(f IN LISTS svgs)
      set(path ${PROJECT_SOURCE_DIR}/assets/${f})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
      file(READ ${path} text LIMIT 4096)
      string(REGEX MATCH "<svg[^>]*>" tag "${text}")
      set(w "")
      set(h "")
      if(tag MATCHES "[ \t\r\n]width=\"([0-9]+)(\\.[0-9]*)?(px)?\"")
        set(w ${CMAKE_MATCH_1})
      endif()
      if(tag MATCHES "[ \t\r\n]height=\"([0-9]+)(\\.[0-9]*)?(px)?\"")
        set(h ${CMAKE_MATCH_1})
      endif()
      if(w AND h)
        string(APPEND rows "    {\":/${f}\", ${w}, ${h}},\n")
      endif()
    endforeach()
  endforeach()
  if(rows STREQUAL "")
    return()
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_artwork_sizes.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated by tellmoor_add_artwork_sizes from the artwork's <svg> sizes.
#include \"shell/forms/types.h\"

namespace {

constexpr shell::ArtworkSize kSizes[] = {
${rows}};

[[maybe_unused]] const bool kRegistered =
    (shell::registerArtworkSizes(kSizes, sizeof kSizes / sizeof kSizes[0]), true);

}  // namespace
" @ONLY)
  target_sources(${target} ${scope} ${out})
endfunction()

# Writes a source file that puts the version record into the program file,
# as NUL-separated "Key=Value" entries in the ELF section .tellmoor.version
# (read back with: readelf -p .tellmoor.version <program>). On Windows the
# same values make a VERSIONINFO resource.
function(tellmoor_version_record name)
  cmake_parse_arguments(V "" "PRODUCT_NAME;FILE_VERSION;PRODUCT_VERSION;FIXED_VERSION;FILE_DESCRIPTION;OUT" "" ${ARGN})
  set(entries
    "Comments=A fun little game."
    "CompanyName=Tellmoor"
    "FileVersion=${V_FILE_VERSION}"
    "ProductVersion=${V_PRODUCT_VERSION}"
    "ProductName=${V_PRODUCT_NAME}"
    "InternalName=${name}"
    "OriginalFilename=${name}${CMAKE_EXECUTABLE_SUFFIX}"
    "LegalCopyright=Copyright (C) 2026 Tellmoor. All rights reserved."
    "LegalTrademarks=${V_PRODUCT_NAME} is a trademark of Tellmoor."
    "FixedFileVersion=${V_FIXED_VERSION}"
    "FixedProductVersion=${V_FIXED_VERSION}"
    "Language=0409"
    "CharacterSet=04B0")
  if(V_FILE_DESCRIPTION)
    list(APPEND entries "FileDescription=${V_FILE_DESCRIPTION}")
  endif()
  set(literal "")
  foreach(e IN LISTS entries)
    string(REPLACE "\\" "\\\\" e "${e}")
    string(REPLACE "\"" "\\\"" e "${e}")
    string(APPEND literal "    \"${e}\\0\"\n")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}_version_record.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated from the build's version values; do not edit.
#if defined(__ELF__)
#define TELLMOOR_RECORD [[gnu::section(\".tellmoor.version\"), gnu::used]]
#else
#define TELLMOOR_RECORD
#endif
extern const char tellmoor_version_record[];
TELLMOOR_RECORD const char tellmoor_version_record[] =
${literal};
")
  if(WIN32)
    string(REPLACE "." "," fixed_commas "${V_FIXED_VERSION}")
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc)
    set(rc_body "1 VERSIONINFO\nFILEVERSION ${fixed_commas}\nPRODUCTVERSION ${fixed_commas}\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"040904B0\"\n    BEGIN\n")
    foreach(e IN LISTS entries)
      string(REGEX MATCH "^([^=]+)=(.*)$" _ "${e}")
      if(NOT CMAKE_MATCH_1 MATCHES "^(Fixed|Language|CharacterSet)")
        string(APPEND rc_body "      VALUE \"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\"\n")
      endif()
    endforeach()
    string(APPEND rc_body "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", 0x409, 1200\n  END\nEND\n")
    file(CONFIGURE OUTPUT ${rc} CONTENT "${rc_body}")
    set(${V_OUT} ${out} ${rc} PARENT_SCOPE)
  else()
    set(${V_OUT} ${out} PARENT_SCOPE)
  endif()
endfunction()

# Installs a program with its desktop entry, metainfo and icons.
function(tellmoor_install_program name)
  cmake_parse_arguments(PARSE_ARGV 1 P "" "TITLE;SUMMARY;DESCRIPTION;ICON;VERSION" "")
  if(NOT P_DESCRIPTION)
    message(FATAL_ERROR "${name}: an installed game needs a DESCRIPTION for its metainfo")
  endif()
  set(PROGRAM ${name})
  set(TITLE "${P_TITLE}")
  set(SUMMARY "${P_SUMMARY}")
  # One line of XML text, however the call wraps it.
  string(REGEX REPLACE "[ \t\r\n]+" " " DESCRIPTION "${P_DESCRIPTION}")
  string(STRIP "${DESCRIPTION}" DESCRIPTION)
  string(REPLACE "&" "&amp;" DESCRIPTION "${DESCRIPTION}")
  string(REPLACE "<" "&lt;" DESCRIPTION "${DESCRIPTION}")
  string(REPLACE ">" "&gt;" DESCRIPTION "${DESCRIPTION}")
  set(VERSION "${P_VERSION}")
  set(APP_ID "com.tellmoor.${name}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/program.desktop.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.desktop @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/program.metainfo.xml.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml @ONLY)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/${P_ICON}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)
  # Bitmap sizes for desktops that want them, rendered from the same SVG.
  foreach(size 16 32 48 64 128 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${TELLMOOR_RUNTIME_DIR}
              $<TARGET_FILE:tellmoor_svg2png> ${PROJECT_SOURCE_DIR}/${P_ICON} ${png} ${size}
      DEPENDS tellmoor_svg2png ${PROJECT_SOURCE_DIR}/${P_ICON} VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(${name}_icons ALL DEPENDS ${pngs})
endfunction()

# tellmoor_add_game_tests(<name>
#   HEADLESS <files...>        tests on the headless facility (label headless)
#   QT <files...>              tests on real Qt widgets, offscreen (label qt)
#   [VERSION_RECORD <expect>]  "Key=Value|..." the program file must carry)
#
# Builds <name>_tests and <name>_qt_tests from a game's tests folder.
function(tellmoor_add_game_tests name)
  cmake_parse_arguments(T "" "VERSION_RECORD" "HEADLESS;QT" ${ARGN})
  add_executable(${name}_tests ${T_HEADLESS})
  target_link_libraries(${name}_tests PRIVATE ${name}_game shell_testing GTest::gtest_main
                                              tellmoor_warnings)
  gtest_discover_tests(${name}_tests PROPERTIES LABELS headless)

  if(T_QT)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
    add_executable(${name}_qt_tests ${T_QT})
    target_link_libraries(${name}_qt_tests PRIVATE ${name}_game shell_qt_test_main
                                                   tellmoor_warnings)
    tellmoor_add_assets(${name}_qt_tests shell ${name})
    gtest_discover_tests(${name}_qt_tests
      PROPERTIES LABELS qt ENVIRONMENT QT_QPA_PLATFORM=offscreen ${TELLMOOR_PRIVATE_RUNTIME}
                 TIMEOUT 120
      DISCOVERY_TIMEOUT 60)
  endif()

  if(T_VERSION_RECORD)
    add_test(NAME ${name}_version_record
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> "-DEXPECT=${T_VERSION_RECORD}"
              -P ${PROJECT_SOURCE_DIR}/tests/check_version_record.cmake)
    set_tests_properties(${name}_version_record PROPERTIES LABELS headless)
  endif()
endfunction()
