# The README's statement about the interface languages agrees with the string tables.
add_test(NAME text.readme_languages
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/text/readme_languages_check.py)
set_tests_properties(text.readme_languages PROPERTIES LABELS unit TIMEOUT 60)
