# The release date in the forms the installed files need, from
# TALVERIN_RELEASE_DATE (YYYY-MM-DD, set beside the version): never from the
# build clock, so two builds of one version make the same files.
#   TALVERIN_RELEASE_MONTH_YEAR  "December 2026"   (manual pages)
#   TALVERIN_RELEASE_YEAR        "2026"            (copyright)
#   TALVERIN_RELEASE_RFC2822     "Tue, 22 Dec 2026 00:00:00 +0000" (Debian changelog)
if(NOT TALVERIN_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "TALVERIN_RELEASE_DATE must read YYYY-MM-DD, not '${TALVERIN_RELEASE_DATE}'")
endif()
set(TALVERIN_RELEASE_YEAR ${CMAKE_MATCH_1})
set(day_text ${CMAKE_MATCH_3})
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31)
    message(FATAL_ERROR "TALVERIN_RELEASE_DATE '${TALVERIN_RELEASE_DATE}' is no date")
endif()

# Days since 1970-01-01 by the proleptic Gregorian calendar (H. Hinnant's
# days_from_civil, the year counted from March so February comes last).
set(year ${TALVERIN_RELEASE_YEAR})
if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
endif()
math(EXPR era "${year} / 400")
math(EXPR year_of_era "${year} - ${era} * 400")
math(EXPR shifted_month "(${month} + 9) % 12")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era
     "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR weekday "(${days} + 4) % 7") # 1970-01-01 was a Thursday

set(month_names January February March April May June July August September October
    November December)
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
math(EXPR month_index "${month} - 1")
list(GET month_names ${month_index} month_name)
list(GET weekday_names ${weekday} weekday_name)
string(SUBSTRING ${month_name} 0 3 month_abbreviation)

set(TALVERIN_RELEASE_MONTH_YEAR "${month_name} ${TALVERIN_RELEASE_YEAR}")
set(TALVERIN_RELEASE_RFC2822
    "${weekday_name}, ${day_text} ${month_abbreviation} ${TALVERIN_RELEASE_YEAR} 00:00:00 +0000")
