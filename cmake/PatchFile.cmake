# Writes ORIGINAL patched by PATCH to PATCHED, or fails, with patch's own words, and leaves no PATCHED: patch
# writes the hunks that applied, and a later build would take such a copy, newer than the patch restored with its
# old time, as current.
#   cmake -DORIGINAL=<file> -DPATCH=<file> -DPATCHED=<file> -P PatchFile.cmake
set(partial "${PATCHED}.partial")
get_filename_component(folder "${PATCHED}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(
    COMMAND patch --batch --forward --fuzz=0 --reject-file=- --quiet "--output=${partial}" "${ORIGINAL}" "${PATCH}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${partial}" "${PATCHED}")
    message(FATAL_ERROR "${PATCH} does not apply to ${ORIGINAL} (patch: ${result}); no patched copy is left")
endif()
file(RENAME "${partial}" "${PATCHED}")
