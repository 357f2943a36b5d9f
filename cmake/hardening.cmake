# The hardening Debian builds its packages with (dpkg-buildflags): checked
# buffer functions, stack protectors, and a read-only relocation table bound at
# start. Fortification needs the optimiser, so Debug builds (the sanitizer one
# among them) go without it.
add_compile_options(-fstack-protector-strong
                    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
                    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)
