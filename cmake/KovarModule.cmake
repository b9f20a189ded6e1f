# One static library per module folder, its sources named in the module's
# CMakeLists.txt. Every folder that holds a header is an include folder of the
# library (each feature keeps its files in a sub-folder of its own), and every
# folder that holds a form is searched for it.
function(kovar_module target)
    cmake_parse_arguments(KM "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
    add_library(${target} STATIC ${KM_SOURCES})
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
    # Its texts go into the translations (resources/CMakeLists.txt).
    set_property(GLOBAL APPEND PROPERTY KOVAR_TRANSLATED_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
