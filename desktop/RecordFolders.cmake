# Run at install time before any file is installed: which of the install's folders are not there
# yet, and so are made by it. scripts/uninstall.sh removes those of them it leaves empty, and no
# other. A reinstall keeps what the first install made. Expects torvela_folders (relative to the
# prefix, "." the prefix itself), torvela_folder_list and torvela_folder_staging.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(made "")
if(EXISTS "${root}/${torvela_folder_list}")
    file(STRINGS "${root}/${torvela_folder_list}" made)
endif()
foreach(folder ${torvela_folders})
    if(NOT IS_DIRECTORY "${root}/${folder}")
        list(APPEND made "${folder}")
    endif()
endforeach()
list(REMOVE_DUPLICATES made)
list(SORT made)
list(JOIN made "\n" lines)
if(made)
    string(APPEND lines "\n")
endif()

# One staged list per prefix: two installs from the same build may run at once.
string(MD5 prefix_key "${CMAKE_INSTALL_PREFIX}")
get_filename_component(name "${torvela_folder_list}" NAME)
get_filename_component(destination "${torvela_folder_list}" DIRECTORY)
set(staged "${torvela_folder_staging}/${prefix_key}/${name}")
file(WRITE "${staged}" "${lines}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${destination}" TYPE FILE FILES "${staged}")
