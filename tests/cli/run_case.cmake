# Runs ostrel-calc for one test case and checks what it did.
#
#   cmake -DOSTREL_CALC=<binary> -DCASE=<case file> -DWORK=<scratch dir> -P run_case.cmake
#
# The case file (written by ostrel_cli_test in CMakeLists.txt) sets:
#   MODE            PLAIN (default), JSONL_AGREES or TEMPLATE_ROUNDTRIP
#   ARGS            arguments of the run
#   STDIN           file fed to standard input (default: empty input)
#   EXIT            expected exit status
#   STDOUT_IS, STDERR_IS        exact expected output, when STDOUT_SET / STDERR_SET
#   STDOUT_MATCHES, STDERR_MATCHES   regular expressions that must all match
#   ONE_LINE_STDERR true when standard error must hold exactly one line
#   FIELDS          name=value pairs that the JSON on standard output must hold
#                   exactly as written ("Adb=2768.6400000000003")
#   RECORD_MEMBERS  count of the names on standard output, all distinct, and
#                   index=name pairs of their order ("462;0=R1;461=AdjExists")
cmake_minimum_required(VERSION 3.25)

include(${CASE})
if(NOT DEFINED MODE)
  set(MODE PLAIN)
endif()
file(MAKE_DIRECTORY ${WORK})

set(failures "")
macro(fail what)
  string(APPEND failures "  ${what}\n")
endmacro()

# Runs the binary; sets run_out, run_err, run_rc.
function(run_calc input)
  if(input STREQUAL "")
    set(input ${WORK}/empty-input)
    file(WRITE ${input} "")
  endif()
  execute_process(
    COMMAND ${OSTREL_CALC} ${ARGN}
    INPUT_FILE ${input}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)
  set(run_out "${out}" PARENT_SCOPE)
  set(run_err "${err}" PARENT_SCOPE)
  set(run_rc "${rc}" PARENT_SCOPE)
endfunction()

# The text of `s` as a regular expression that matches it literally.
function(literal_regex s out)
  string(REGEX REPLACE "([][\\.*+?^$(){}|])" "\\\\\\1" s "${s}")
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

if(NOT DEFINED STDIN)
  set(STDIN "")
endif()

if(MODE STREQUAL "PLAIN")
  run_calc("${STDIN}" ${ARGS})

elseif(MODE STREQUAL "JSONL_AGREES")
  # Every line of the input must be answered by the line that a run on that
  # document alone gives: the record as with --json, or {"error": "<message>"}
  # with the message of standard error. Lines are taken apart by hand: a
  # broken document with an unmatched "[" would spoil a CMake list.
  run_calc("${STDIN}" --jsonl)
  set(jsonl_out "${run_out}")
  set(jsonl_err "${run_err}")
  set(jsonl_rc "${run_rc}")
  file(READ ${STDIN} documents)
  set(answers "${jsonl_out}")
  set(i 0)
  while(NOT documents STREQUAL "")
    string(FIND "${documents}" "\n" end)
    if(end EQUAL -1)
      set(doc "${documents}")
      set(documents "")
    else()
      string(SUBSTRING "${documents}" 0 ${end} doc)
      math(EXPR next "${end} + 1")
      string(SUBSTRING "${documents}" ${next} -1 documents)
    endif()
    string(FIND "${answers}" "\n" end)
    if(end EQUAL -1)
      fail("line ${i} has no answer")
      break()
    endif()
    string(SUBSTRING "${answers}" 0 ${end} answer)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${answers}" ${next} -1 answers)

    file(WRITE ${WORK}/line-${i}.json "${doc}")
    run_calc("" --json ${WORK}/line-${i}.json)
    if(run_rc EQUAL 0)
      string(REGEX REPLACE "\n$" "" expected "${run_out}")
    elseif(run_rc EQUAL 2)
      string(REGEX REPLACE "\n$" "" message "${run_err}")
      # Alone, a refused box also names where it is; a line's answer keeps
      # the wizard's warning as it is.
      string(REGEX REPLACE "^(Unacceptable value for [^(]*) \\([^)]*\\)$" "\\1" message "${message}")
      string(REPLACE "\\" "\\\\" message "${message}")
      string(REPLACE "\"" "\\\"" message "${message}")
      set(expected "{\"error\": \"${message}\"}")
    else()
      set(expected "(the run on this line alone ended with ${run_rc})")
    endif()
    if(NOT answer STREQUAL expected)
      fail("line ${i}: answered\n    ${answer}\n  but alone it gives\n    ${expected}")
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  if(NOT answers STREQUAL "")
    fail("more answers than lines: ${answers}")
  endif()
  set(run_out "${jsonl_out}")
  set(run_err "${jsonl_err}")
  set(run_rc "${jsonl_rc}")

elseif(MODE STREQUAL "TEMPLATE_ROUNDTRIP")
  # The start-state document, fed back, must give the record of an empty one.
  run_calc("" --template)
  if(NOT run_rc EQUAL 0)
    fail("--template ended with ${run_rc}")
  endif()
  file(WRITE ${WORK}/template.json "${run_out}")
  run_calc("" --json ${WORK}/template.json)
  set(from_template "${run_out}")
  if(NOT run_rc EQUAL 0)
    fail("the template was refused: ${run_err}")
  endif()
  file(WRITE ${WORK}/empty.json "{}")
  run_calc(${WORK}/empty.json --json -)
  if(NOT from_template STREQUAL run_out)
    string(REPLACE ", " ";" a "${from_template}")
    string(REPLACE ", " ";" b "${run_out}")
    foreach(x y IN ZIP_LISTS a b)
      if(NOT x STREQUAL y)
        fail("the template gives ${x} but {} gives ${y}")
      endif()
    endforeach()
  endif()

else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()

if(DEFINED EXIT AND NOT run_rc STREQUAL EXIT)
  fail("exit status ${run_rc}, expected ${EXIT}")
endif()
if(STDOUT_SET AND NOT run_out STREQUAL STDOUT_IS)
  fail("standard output was\n[${run_out}]\n  expected\n[${STDOUT_IS}]")
endif()
if(STDERR_SET AND NOT run_err STREQUAL STDERR_IS)
  fail("standard error was\n[${run_err}]\n  expected\n[${STDERR_IS}]")
endif()
foreach(re IN LISTS STDOUT_MATCHES)
  if(NOT run_out MATCHES "${re}")
    fail("standard output does not match ${re}")
  endif()
endforeach()
foreach(re IN LISTS STDERR_MATCHES)
  if(NOT run_err MATCHES "${re}")
    fail("standard error does not match ${re}")
  endif()
endforeach()
if(ONE_LINE_STDERR AND NOT run_err MATCHES "^[^\n]+\n$")
  fail("standard error is not one line: [${run_err}]")
endif()
foreach(pair IN LISTS FIELDS)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
  set(field "${CMAKE_MATCH_1}")
  set(value "${CMAKE_MATCH_2}")
  literal_regex("\"${field}\": ${value}" re)
  if(NOT run_out MATCHES "${re}[,}]")
    string(REGEX MATCH "\"${field}\": [^,}]*" found "${run_out}")
    fail("expected \"${field}\": ${value}, found ${found}")
  endif()
endforeach()
if(RECORD_MEMBERS)
  # The names in the order written (a JSON parser would not keep it).
  string(REGEX MATCHALL "\"[A-Za-z0-9_]+\": " names "${run_out}")
  list(TRANSFORM names REPLACE "^\"(.*)\": $" "\\1")
  list(POP_FRONT RECORD_MEMBERS count)
  list(LENGTH names n)
  list(REMOVE_DUPLICATES names)
  list(LENGTH names distinct)
  if(NOT n EQUAL count OR NOT distinct EQUAL count)
    fail("${n} members, ${distinct} distinct, expected ${count}")
  else()
    foreach(pair IN LISTS RECORD_MEMBERS)
      string(REGEX MATCH "^([0-9]+)=(.*)$" _ "${pair}")
      set(expected "${CMAKE_MATCH_2}")
      list(GET names ${CMAKE_MATCH_1} name)
      if(NOT name STREQUAL expected)
        fail("member ${CMAKE_MATCH_1} is ${name}, expected ${expected}")
      endif()
    endforeach()
  endif()
endif()

if(failures)
  message(FATAL_ERROR "ostrel-calc ${ARGS} (${MODE}):\n${failures}")
endif()
