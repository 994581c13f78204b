# Puts everything that the game loads under <build>/assets. Art and audio are baked from their text sources, one
# command a file, so only what changed is baked again; tables and layouts are used as they are.
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${CMAKE_BINARY_DIR}/assets)
if(ZENTAVO_SHARED_ASSETS)
    file(CREATE_LINK ${ZENTAVO_SHARED_ASSETS} ${ASSET_OUTPUT} SYMBOLIC)
    add_custom_target(assets)
    return()
endif()

file(MAKE_DIRECTORY ${ASSET_OUTPUT})
foreach(folder tables layouts)
    file(CREATE_LINK ${ASSET_SOURCE}/${folder} ${ASSET_OUTPUT}/${folder} SYMBOLIC)
endforeach()

# Runs `tool SOURCE OUTPUT` for every asset that matches the pattern and adds the outputs to BAKED_ASSETS.
function(bake_assets pattern extension tool)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/${pattern})
    foreach(source ${sources})
        cmake_path(REPLACE_EXTENSION source LAST_ONLY ${extension} OUTPUT_VARIABLE baked)
        cmake_path(GET baked PARENT_PATH folder)
        file(MAKE_DIRECTORY ${ASSET_OUTPUT}/${folder})
        add_custom_command(
            OUTPUT ${ASSET_OUTPUT}/${baked}
            COMMAND ${PROJECT_SOURCE_DIR}/tools/${tool} ${ASSET_SOURCE}/${source} ${ASSET_OUTPUT}/${baked}
            DEPENDS ${ASSET_SOURCE}/${source} ${PROJECT_SOURCE_DIR}/tools/${tool}
            COMMENT "Baking ${source}"
            VERBATIM)
        list(APPEND BAKED_ASSETS ${ASSET_OUTPUT}/${baked})
    endforeach()
    set(BAKED_ASSETS ${BAKED_ASSETS} PARENT_SCOPE)
endfunction()

bake_assets(art/*.svg png bake-art.sh)
bake_assets(audio/*.abc ogg bake-audio.sh)
bake_assets(audio/*.sox ogg bake-audio.sh)
add_custom_target(assets ALL DEPENDS ${BAKED_ASSETS})
