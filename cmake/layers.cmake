# Helpers that make the build keep the layers (see the top CMakeLists.txt).

# tv_expose_folder(<target> <folder>): the target's include root gets a link to
# every header directly in <folder> (under its path below src/), and the target
# and whoever links it search that root.
function(tv_expose_folder target folder)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${folder})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    # Made afresh at every configure, so a header renamed or removed is gone.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${relative})
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${relative}/${name} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    elseif(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# tv_require_below(<target> libs...): each of our libraries a target depends on must
# be made before it, that is lie in a layer below it.
function(tv_require_below target)
    foreach(lib IN LISTS ARGN)
        if(lib MATCHES "^tv_" AND NOT TARGET ${lib})
            message(FATAL_ERROR "${target} depends on ${lib}, which is not below it: "
                                "add the folders in src/CMakeLists.txt from the bottom up")
        endif()
    endforeach()
endfunction()
