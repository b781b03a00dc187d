# SPDX-License-Identifier: MIT
# Shared by the package tests: what a screenshot shows of the table. Sourced
# after tests/e2e/lib.sh.

# The table's green, red 0, green 128, blue 0.
TABLE_GREEN='rgb(0,128,0)'

# Prints the bounding box of the table's green in a picture as WxH+X+Y.
table_box() {
    convert "$1" -alpha off -fill black +opaque "$TABLE_GREEN" -fill white -opaque "$TABLE_GREEN" \
        -format '%@' info: 2>/dev/null
}

# Prints how many pure white pixels (card faces) lie inside a box WxH+X+Y of
# a picture.
white_pixels_in() {
    convert "$1" -alpha off -crop "$2" +repage -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}

# Prints the width of a box WxH+X+Y, then its height.
box_size() {
    local size=${1%%+*}
    echo "${size%x*} ${size#*x}"
}

# The table is drawn when its green fills its box and a card face shows in
# it: at least half a card's area of white at the given scale.
check_table_drawn() {
    local picture=$1 box=$2 scale=$3
    local width height
    read -r width height < <(box_size "$box")
    (( width > 700 * scale && height > 400 * scale )) || fail "no table in $picture: green box $box"
    local white
    white=$(white_pixels_in "$picture" "$box")
    (( white > 71 * 96 / 2 * scale * scale )) || fail "no card face in $picture: $white white pixels"
}
