# One shared library per module folder, its sources named in the module's
# CMakeLists.txt: a test program then links a few kilobytes of its own instead
# of a copy of every module below it. Every folder that holds a header is an include folder of the
# library (each feature keeps its files in a sub-folder of its own).
function(kovar_module target)
    cmake_parse_arguments(KM "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
    # Forms get a build rule each, not Qt's automatic scan: ninja then knows
    # that a form's header is written before the sources that include it are
    # compiled, so one incremental build picks up a changed form.
    set(_forms "")
    foreach(_source IN LISTS KM_SOURCES)
        if(_source MATCHES "\\.ui$")
            list(APPEND _forms ${_source})
        endif()
    endforeach()
    set(_formheaders "")
    if(_forms)
        qt5_wrap_ui(_formheaders ${_forms})
    endif()
    # A build folder from before kept the scan's copies, which come first in
    # the include path and would shadow the forms' headers.
    file(GLOB _stale "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include*/ui_*.h")
    if(_stale)
        file(REMOVE ${_stale})
    endif()
    add_library(${target} SHARED ${KM_SOURCES} ${_formheaders})
    set_target_properties(${target} PROPERTIES AUTOUIC OFF)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    set(_includes ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(_source IN LISTS KM_SOURCES)
        get_filename_component(_dir ${CMAKE_CURRENT_SOURCE_DIR}/${_source} DIRECTORY)
        if(_source MATCHES "\\.h$")
            list(APPEND _includes ${_dir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES _includes)
    target_include_directories(${target} PUBLIC ${_includes} ${KM_INCLUDES})
    target_link_libraries(${target} PUBLIC ${KM_LIBS})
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
