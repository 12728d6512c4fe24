#!/bin/sh
# strip as Debian's packaging tools run it: the symbols, and the compiler's .comment and .note
# sections, which a package does not need. scripts/package.sh has CPack strip with it.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
