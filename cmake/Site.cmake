# The browser build: the program becomes tessaroon.js and tessaroon.wasm in a folder of static
# files, beside the page, the content and the cut-down fonts that it loads first, and the sounds
# that it downloads when they are first wanted. See docs/web.md.
set(SITE_FOLDER ${PROJECT_BINARY_DIR}/site)
set(FONTS_FOLDER ${PROJECT_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${SITE_FOLDER}/sounds)

function(add_site_target program)
    file(GLOB_RECURSE content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
    set(cut ${PROJECT_SOURCE_DIR}/cmake/cut-fonts)
    add_custom_command(OUTPUT ${FONTS_FOLDER}/Quicksand-Bold.ttf
        COMMAND ${cut} ${PROJECT_SOURCE_DIR}/content ${FONTS_FOLDER}
        DEPENDS ${cut} ${content}
        COMMENT "Cutting the fonts down to the content's characters"
        VERBATIM)
    add_custom_target(fonts DEPENDS ${FONTS_FOLDER}/Quicksand-Bold.ttf)
    add_dependencies(${program} fonts)

    target_link_options(${program} PRIVATE
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
        -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
        -sEXPORTED_FUNCTIONS=_main,_SDL_IsTextInputActive,_describeScreen,_typeText,_pressKey
        -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/cmake/web-library-functions.json
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
        "SHELL:--preload-file ${FONTS_FOLDER}@/fonts")
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${content})
    set_target_properties(${program} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${SITE_FOLDER})

    file(GLOB page CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/web/*)
    foreach(file IN LISTS page)
        cmake_path(GET file FILENAME name)
        configure_file(${file} ${SITE_FOLDER}/${name} COPYONLY)
    endforeach()

    add_custom_target(site ALL)
    add_dependencies(site ${program} site-sounds)

    # The sounds are copied, so that the folder can be served from anywhere.
    add_custom_target(site-sounds ALL
        COMMAND cp -ru ${SOUNDS_FOLDER}/. ${SITE_FOLDER}/sounds/
        DEPENDS sounds
        COMMENT "Copying the sounds into the site")
endfunction()
