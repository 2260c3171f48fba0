# A text file as every Notepad reads it: UTF-8 with a byte-order mark (older Notepad guesses the
# encoding of a file without one) and CR LF line ends (before Windows 10 1809 it shows LF-only
# text as one long line).
# -DIN=<UTF-8 text with LF line ends> -DOUT=<the copy for Notepad>
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE ${OUT} "${byte_order_mark}${text}")
