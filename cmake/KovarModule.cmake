# One shared library per module folder, its sources named in the module's
# CMakeLists.txt: a test program then links a few kilobytes of its own instead
# of a copy of every module below it. Every folder that holds a header is an include folder of the
# library (each feature keeps its files in a sub-folder of its own), and every
# folder that holds a form is searched for it.
function(kovar_module target)
    cmake_parse_arguments(KM "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
    add_library(${target} SHARED ${KM_SOURCES})
    set(_includes ${CMAKE_CURRENT_SOURCE_DIR})
    set(_formdirs "")
    foreach(_source IN LISTS KM_SOURCES)
        get_filename_component(_dir ${CMAKE_CURRENT_SOURCE_DIR}/${_source} DIRECTORY)
        if(_source MATCHES "\\.h$")
            list(APPEND _includes ${_dir})
        elseif(_source MATCHES "\\.ui$")
            list(APPEND _formdirs ${_dir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES _includes)
    list(REMOVE_DUPLICATES _formdirs)
    target_include_directories(${target} PUBLIC ${_includes} ${KM_INCLUDES})
    target_link_libraries(${target} PUBLIC ${KM_LIBS})
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${_formdirs}")
    if(KOVAR_UNITY_BUILD)
        # Each source parses the same Qt headers again: the sources of one
        # feature folder are compiled as one, which costs little more than one
        # of them. Names in an anonymous namespace are then shared by the
        # folder's sources and must differ between them.
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
        foreach(_source IN LISTS KM_SOURCES)
            if(_source MATCHES "\\.cpp$")
                get_filename_component(_group ${_source} DIRECTORY)
                if(_group STREQUAL "")
                    set(_group root)
                endif()
                string(REPLACE "/" "_" _group ${_group})
                set_source_files_properties(${_source} PROPERTIES UNITY_GROUP ${_group})
            endif()
        endforeach()
    endif()
    # Its texts go into the translations (resources/CMakeLists.txt).
    set_property(GLOBAL APPEND PROPERTY KOVAR_TRANSLATED_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
