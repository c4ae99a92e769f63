# Builds content/ into the folder that the game reads: pictures are rasterised, sound recipes rendered, the rest copied.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)

set(BUILT_CONTENT "${PROJECT_BINARY_DIR}/share/marrowick/content")

block()
    set(render_sound "${PROJECT_SOURCE_DIR}/cmake/render-sound")
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/content" "content/*")
    # A folder named "drawings" holds what the pictures beside it include; nothing is made of it alone.
    list(FILTER names EXCLUDE REGEX "(^|/)drawings/")

    foreach(name IN LISTS names)
        set(source "${PROJECT_SOURCE_DIR}/content/${name}")
        set(inputs "${source}")
        if(name MATCHES "^(.*)\\.svg$")
            set(output "${BUILT_CONTENT}/${CMAKE_MATCH_1}.png")
            set(command "${RSVG_CONVERT}" "${source}" --output)
            cmake_path(REPLACE_FILENAME source "drawings/*" OUTPUT_VARIABLE pattern)
            file(GLOB drawings "${pattern}")
            list(APPEND inputs ${drawings})
        elseif(name MATCHES "^(.*)\\.sox$")
            set(output "${BUILT_CONTENT}/${CMAKE_MATCH_1}.wav")
            set(command "${render_sound}" "${source}")
            list(APPEND inputs "${render_sound}")
        else()
            set(output "${BUILT_CONTENT}/${name}")
            set(command "${CMAKE_COMMAND}" -E copy "${source}")
        endif()
        add_custom_command(OUTPUT "${output}" COMMAND ${command} "${output}" DEPENDS ${inputs}
                           COMMENT "Making ${name}" VERBATIM)
        list(APPEND outputs "${output}")
    endforeach()

    # A file whose source is gone would go on answering to its address.
    file(MAKE_DIRECTORY "${BUILT_CONTENT}")
    file(GLOB_RECURSE stale "${BUILT_CONTENT}/*")
    list(REMOVE_ITEM stale ${outputs} "")
    if(stale)
        file(REMOVE ${stale})
    endif()

    add_custom_target(content ALL DEPENDS ${outputs})
endblock()
