; SPDX-License-Identifier: GPL-3.0-or-later
; A stand-in for gp2jam.exe, small enough to read: it appends its command
; tail to TAIL.TXT in the current folder, then writes the JAM file named by
; -j with the bytes of the bitmap named by -b. Assembled with -DFAILING it
; records its tail and ends with errorlevel 3 instead; with -DNEVER_ENDING
; it records its tail and runs until DOSBox is stopped.
; DOS runs it under any name, GP2JAM.EXE included: it looks for the "MZ"
; mark, not at the extension.
        org 100h

start:
        ; Record the tail, appending.
        mov dx, tailname
        mov ax, 3D01h           ; open for writing
        int 21h
        jnc .opened
        mov ah, 3Ch             ; create
        xor cx, cx
        mov dx, tailname
        int 21h
        jc fail
.opened:
        mov bx, ax
        mov ax, 4202h           ; to its end
        xor cx, cx
        xor dx, dx
        int 21h
        mov ah, 40h
        mov cl, [80h]
        xor ch, ch
        mov dx, 81h
        int 21h
        mov ah, 40h
        mov cx, 2
        mov dx, crlf
        int 21h
        mov ah, 3Eh
        int 21h
%ifdef FAILING
        mov ax, 4C03h
        int 21h
%endif
%ifdef NEVER_ENDING
forever:
        jmp forever
%endif

        ; Cut the tail into words: each -b and -j value ends at a blank.
        mov cl, [80h]
        xor ch, ch
        mov bx, 81h
        add bx, cx
        mov byte [bx], 0
        mov si, 81h
scan:
        lodsb
        or al, al
        jz scanned
        cmp al, '-'
        jne scan
        mov al, [si]
        or al, 20h
        cmp al, 'b'
        je .bitmap
        cmp al, 'j'
        jne scan
        inc si
        mov [jam], si
        jmp .cut
.bitmap:
        inc si
        mov [bitmap], si
.cut:
        lodsb
        or al, al
        jz scanned
        cmp al, ' '
        jne .cut
        mov byte [si-1], 0
        jmp scan
scanned:
        cmp word [bitmap], 0
        je fail
        cmp word [jam], 0
        je fail

        mov dx, [bitmap]
        mov ax, 3D00h           ; open for reading
        int 21h
        jc fail
        mov [input], ax
        mov dx, [jam]
        mov ah, 3Ch
        xor cx, cx
        int 21h
        jc fail
        mov [output], ax
copy:
        mov ah, 3Fh
        mov bx, [input]
        mov cx, 4096
        mov dx, buffer
        int 21h
        jc fail
        or ax, ax
        jz copied
        mov cx, ax
        mov ah, 40h
        mov bx, [output]
        mov dx, buffer
        int 21h
        jc fail
        jmp copy
copied:
        mov ah, 3Eh
        mov bx, [output]
        int 21h
        jc fail
        mov ah, 3Eh
        mov bx, [input]
        int 21h
        mov ax, 4C00h
        int 21h
fail:
        mov ax, 4C01h
        int 21h

tailname db 'TAIL.TXT', 0
crlf    db 13, 10
bitmap  dw 0
jam     dw 0
input   dw 0
output  dw 0
buffer:
