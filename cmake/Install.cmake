# `cmake --install build [--prefix DIR]`: the game with copies of its assets, a desktop entry and an icon.
# The game looks for its assets in ../share/zentavo from its own folder, so these two places are fixed.
install(TARGETS zentavo DESTINATION bin)
install(DIRECTORY ${ASSET_SOURCE}/tables ${ASSET_SOURCE}/layouts ${ASSET_OUTPUT}/art ${ASSET_OUTPUT}/audio
        DESTINATION share/zentavo)
install(FILES ${ASSET_SOURCE}/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zentavo.svg)

# The entry names the program by its full path, which is known only when installing.
install(CODE "
    get_filename_component(PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/zentavo.desktop.in\" \"${CMAKE_BINARY_DIR}/zentavo.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/zentavo.desktop DESTINATION share/applications)
