/* The file of pictures drawn at build time (tools/built_pictures.cpp), carried as it is in
   the program file's read-only data and read there in place by art/bitmapart.cpp. Its
   pictures' rows lie at multiples of 16 bytes from its start, so it starts at one too.
   Section and symbol types are written with '%', which every GNU assembler reads: ARM's takes
   '@' for the start of a comment. */
    .section .rodata.tours_built_pictures, "a", %progbits
    .balign 16
    .globl tours_built_pictures
    .type tours_built_pictures, %object
tours_built_pictures:
    .incbin TOURS_BUILT_PICTURES_FILE
.Lend:
    .size tours_built_pictures, .Lend - tours_built_pictures

    /* Read as a quint64: eight bytes, in the target's byte order, on 32-bit targets too. */
    .balign 8
    .globl tours_built_pictures_size
    .type tours_built_pictures_size, %object
tours_built_pictures_size:
    .quad .Lend - tours_built_pictures
    .size tours_built_pictures_size, 8

    /* No executable stack. */
    .section .note.GNU-stack, "", %progbits
