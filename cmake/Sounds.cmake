# Turns each score and recipe of the content folder into one sound file. See docs/sound.md.
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_program(FFMPEG ffmpeg REQUIRED)
find_file(SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED
          NO_CMAKE_FIND_ROOT_PATH)

set(SOUNDS_FOLDER ${PROJECT_BINARY_DIR}/sounds)
# Where the game finds them: the browser's are downloaded into a folder of its file system.
if(TESSAROON_WEB)
    set(GAME_SOUNDS_FOLDER /sounds)
else()
    set(GAME_SOUNDS_FOLDER ${SOUNDS_FOLDER})
endif()
file(MAKE_DIRECTORY ${SOUNDS_FOLDER})

function(add_sounds_target)
    set(script ${PROJECT_SOURCE_DIR}/cmake/render-sound)
    set(meter ${PROJECT_SOURCE_DIR}/tools/loudness)
    set(content ${PROJECT_SOURCE_DIR}/content)
    file(GLOB sources CONFIGURE_DEPENDS
         ${content}/music/*.abc ${content}/sounds/*.abc ${content}/sounds/*.sox)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(file ${SOUNDS_FOLDER}/${name}.ogg)
        add_custom_command(OUTPUT ${file}
            COMMAND ${script} ${source} ${file} ${SOUND_FONT}
            DEPENDS ${source} ${script} ${meter}
            COMMENT "Rendering sound ${name}"
            VERBATIM)
        list(APPEND files ${file})
    endforeach()
    add_custom_target(sounds ALL DEPENDS ${files})
endfunction()

add_sounds_target()
