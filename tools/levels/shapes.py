"""The drawings the level generator builds its fields from.

Each shape is a title and a picture, 8 cells wide and at most 9 rows high, drawn with 'o' for
a brick and '.' for an empty cell. Specials are not drawn here: make_levels.py places them, so
one drawing never pins its kinds to a level. Shapes whose rows all read the same both ways are
treated as mirrored and get their specials in mirrored pairs.

SMALL shapes, the tiny ones of one to three rows among them, serve as breathers between the
harder levels; FINALE is the largest drawing.
"""

SMALL = [
    ("Little heart", """
        .oo..oo.
        oooooooo
        .oooooo.
        ..oooo..
        ...oo...
    """),
    ("Sand pyramid", """
        ...oo...
        ..oooo..
        .oooooo.
        oooooooo
    """),
    ("V for victory", """
        oo....oo
        oo....oo
        .oo..oo.
        .oo..oo.
        ..oooo..
        ...oo...
    """),
    ("Forked road", """
        oo....oo
        .oo..oo.
        ..oooo..
        ...oo...
        ...oo...
        ...oo...
    """),
    ("Crossroads", """
        ...oo...
        ...oo...
        oooooooo
        oooooooo
        ...oo...
        ...oo...
    """),
    ("Tiled floor", """
        o..oo..o
        .oo..oo.
        o..oo..o
        .oo..oo.
        o..oo..o
        .oo..oo.
    """),
    ("Crescent moon", """
        ..oooo..
        .ooo....
        ooo.....
        ooo.....
        ooo.....
        .ooo....
        ..oooo..
    """),
    ("Sailboat", """
        ...o....
        ...oo...
        ...ooo..
        ...oooo.
        ...o....
        oooooooo
        .oooooo.
    """),
    ("Lollipop", """
        ..oooo..
        .oooooo.
        .oooooo.
        ..oooo..
        ...oo...
        ...oo...
        ...oo...
    """),
    ("Melon slice", """
        oooooooo
        oo.oo.oo
        .oooooo.
        ..oooo..
        ...oo...
    """),
    ("Bunting", """
        oooooooo
    """),
    ("Garden path", """
        o.o.o.o.
        .o.o.o.o
    """),
    ("Picnic blanket", """
        oooooooo
        oooooooo
    """),
    ("Rooftops", """
        .oo..oo.
        oooooooo
    """),
    ("Smile", """
        o......o
        .oooooo.
    """),
    ("Ocean waves", """
        .oo..oo.
        o..oo..o
        oooooooo
    """),
    ("Lemonade stand", """
        oooooooo
        o.o..o.o
        oooooooo
    """),
    ("Flower bed", """
        o.oo.oo.
        oooooooo
    """),
]

SHAPES = [
    # Food, mostly from the town's own shops.
    ("Double burger", """
        ..oooo..
        .oooooo.
        oooooooo
        o.o..o.o
        oooooooo
        .oooooo.
        oooooooo
        o.o..o.o
        .oooooo.
    """),
    ("Cupcake", """
        ...oo...
        ..oooo..
        .oooooo.
        oooooooo
        .o.oo.o.
        .o.oo.o.
        ..oooo..
    """),
    ("Swiss cheese", """
        .......o
        ......oo
        .....ooo
        ....oooo
        ...o.ooo
        ..oooooo
        .oo.oooo
        oooooooo
    """),
    ("Cheese block", """
        oooooooo
        oo.ooooo
        oooooo.o
        o.oooooo
        ooooo.oo
        ooo.oooo
        oooooooo
    """),
    ("Birthday cake", """
        .o.oo.o.
        .o.oo.o.
        oooooooo
        o.o..o.o
        oooooooo
        oooooooo
    """),
    ("Wedding cake", """
        ...oo...
        ..oooo..
        ..o..o..
        .oooooo.
        .o.oo.o.
        oooooooo
        o.o..o.o
        oooooooo
        oooooooo
    """),
    ("Ice cream cone", """
        ..oooo..
        .oooooo.
        .oooooo.
        oooooooo
        .oooooo.
        ..oooo..
        ..oooo..
        ...oo...
        ...oo...
    """),
    ("Donut", """
        ..oooo..
        .oooooo.
        ooo..ooo
        oo....oo
        ooo..ooo
        .oooooo.
        ..oooo..
    """),
    ("Toast", """
        .oooooo.
        oooooooo
        oooooooo
        .oooooo.
        .oooooo.
        .oooooo.
        .oooooo.
    """),
    ("Bread basket", """
        ..oooo..
        .oooooo.
        oooooooo
        ........
        oooooooo
        o.o..o.o
        oooooooo
        .o.oo.o.
        .oooooo.
    """),
    ("Wrapped sweet", """
        o......o
        oo....oo
        oooooooo
        oooooooo
        oo....oo
        o......o
    """),
    ("Pizza slice", """
        oooooooo
        oooooooo
        .oo..oo.
        .oooooo.
        ..oooo..
        ..o..o..
        ...oo...
    """),
    ("Watermelon", """
        oooooooo
        oooooooo
        oo.oo.oo
        oooooooo
        .oo..oo.
        .oooooo.
        ..oooo..
        ...oo...
    """),
    ("Chocolate bar", """
        oo.oo.oo
        oo.oo.oo
        ........
        oo.oo.oo
        oo.oo.oo
        ........
        oo.oo.oo
        oo.oo.oo
    """),
    ("Club sandwich", """
        oooooooo
        ........
        oooooooo
        oo.oo.oo
        oooooooo
        ........
        oooooooo
        oooooooo
    """),
    ("Pancake stack", """
        ..oooo..
        .oooooo.
        ........
        .oooooo.
        ........
        .oooooo.
        ........
        oooooooo
    """),
    ("Strawberry", """
        .o.oo.o.
        ..oooo..
        .oooooo.
        oooooooo
        oo.oo.oo
        oooooooo
        .oooooo.
        ..oooo..
        ...oo...
    """),
    ("Pineapple", """
        ..o..o..
        ...oo...
        ..oooo..
        .oooooo.
        .o.oo.o.
        .oooooo.
        .o.oo.o.
        .oooooo.
        ..oooo..
    """),
    ("Chocolate chip cookie", """
        ..oooo..
        .oo.ooo.
        ooooo.oo
        oo.ooooo
        ooooo.oo
        .ooo.oo.
        ..oooo..
    """),
    ("Mushroom", """
        ..oooo..
        .oooooo.
        oo.oo.oo
        oooooooo
        ..oooo..
        ..oooo..
        ..oooo..
    """),

    # Letters of the town's signs.
    ("T for town", """
        oooooooo
        oooooooo
        ...oo...
        ...oo...
        ...oo...
        ...oo...
        ...oo...
    """),
    ("H for home", """
        oo....oo
        oo....oo
        oo....oo
        oooooooo
        oooooooo
        oo....oo
        oo....oo
        oo....oo
    """),
    ("A for apple", """
        ..oooo..
        .oo..oo.
        oo....oo
        oooooooo
        oooooooo
        oo....oo
        oo....oo
    """),
    ("X marks the spot", """
        oo....oo
        .oo..oo.
        ..oooo..
        ...oo...
        ..oooo..
        .oo..oo.
        oo....oo
    """),
    ("U-turn", """
        oo....oo
        oo....oo
        oo....oo
        oo....oo
        ooo..ooo
        .oooooo.
        ..oooo..
    """),
    ("M for market", """
        o......o
        oo....oo
        ooo..ooo
        oooooooo
        oo.oo.oo
        oo....oo
        oo....oo
    """),
    ("B for brick", """
        oooooo..
        oo...oo.
        oo...oo.
        oooooo..
        oo...oo.
        oo....oo
        oo...oo.
        oooooo..
    """),
    ("W for windmill", """
        oo....oo
        oo....oo
        oo.oo.oo
        oooooooo
        .oo..oo.
    """),

    # Buildings and things around town.
    ("Stone arch", """
        ..oooo..
        .oooooo.
        oooooooo
        ooo..ooo
        oo....oo
        oo....oo
        oo....oo
    """),
    ("Old bridge", """
        oooooooo
        oooooooo
        oo.oo.oo
        o..oo..o
        o..oo..o
    """),
    ("Step pyramid", """
        ...oo...
        ...oo...
        ..oooo..
        ..oooo..
        .oooooo.
        .oooooo.
        oooooooo
        oooooooo
    """),
    ("Clock tower", """
        ...oo...
        ..oooo..
        ..o..o..
        ..oooo..
        ..oooo..
        .oooooo.
        .oo..oo.
        .oooooo.
        oooooooo
    """),
    ("Lighthouse", """
        ...oo...
        ..oooo..
        ...oo...
        ..oooo..
        ..o..o..
        ..oooo..
        .oooooo.
        oooooooo
    """),
    ("Castle gate", """
        o.o..o.o
        oooooooo
        oo.oo.oo
        oo.oo.oo
        oooooooo
        ooo..ooo
        ooo..ooo
    """),
    ("Circus tent", """
        ...oo...
        ..oooo..
        .oooooo.
        oooooooo
        ooo..ooo
        oo....oo
    """),
    ("Rocket", """
        ...oo...
        ..oooo..
        ..oooo..
        ..o..o..
        ..oooo..
        .oooooo.
        oo.oo.oo
        o..oo..o
    """),
    ("Town hall", """
        ...oo...
        ..oooo..
        .oooooo.
        oooooooo
        o.o..o.o
        oooooooo
        o.o..o.o
        oooooooo
        ooo..ooo
    """),
    ("Apartment block", """
        oooooooo
        o.o..o.o
        oooooooo
        o.o..o.o
        oooooooo
        o.o..o.o
        oooooooo
        oooooooo
        ooo..ooo
    """),
    ("Cottage", """
        ...oo...
        ..oooo..
        .oooooo.
        oooooooo
        .o.oo.o.
        .oooooo.
        .oo..oo.
        .oo..oo.
    """),
    ("Town skyline", """
        ....oo..
        .o..oo..
        .o..oo.o
        ooo.oo.o
        ooo.oooo
        oooooooo
        oooooooo
    """),
    ("Fortress", """
        oooooooo
        oooooooo
        oo.oo.oo
        oooooooo
        oooooooo
        o.oooo.o
        oooooooo
        oooooooo
        oooooooo
    """),
    ("Town bell", """
        ...oo...
        ..oooo..
        .oooooo.
        .oooooo.
        .oooooo.
        oooooooo
        ...oo...
    """),
    ("Hot air balloon", """
        ..oooo..
        .oooooo.
        oooooooo
        oooooooo
        .oooooo.
        ..o..o..
        ..oooo..
        ..oooo..
    """),
    ("Gift box", """
        .oo..oo.
        ...oo...
        oooooooo
        ooo..ooo
        oooooooo
        ooo..ooo
        ooo..ooo
        ooo..ooo
        oooooooo
    """),
    ("Treasure chest", """
        .oooooo.
        oooooooo
        oooooooo
        oooooooo
        ooo..ooo
        oooooooo
        oooooooo
        oooooooo
    """),
    ("Picture frame", """
        oooooooo
        o......o
        o.oooo.o
        o.o..o.o
        o.oooo.o
        o......o
        oooooooo
    """),
    ("Wooden fence", """
        oo.oo.oo
        oo.oo.oo
        oo.oo.oo
        oo.oo.oo
        oo.oo.oo
        oo.oo.oo
        oo.oo.oo
        oo.oo.oo
    """),
    ("Striped awning", """
        oooooooo
        ........
        oooooooo
        ........
        oooooooo
        ........
        oooooooo
    """),

    # Garden, sky and friends.
    ("Heart", """
        .oo..oo.
        oooooooo
        oooooooo
        oooooooo
        .oooooo.
        ..oooo..
        ...oo...
    """),
    ("Big heart", """
        .oo..oo.
        oooooooo
        oooooooo
        oooooooo
        oooooooo
        .oooooo.
        ..oooo..
        ...oo...
    """),
    ("Sparkling gem", """
        ...oo...
        ..oooo..
        .oooooo.
        oooooooo
        oooooooo
        oooooooo
        .oooooo.
        ..oooo..
        ...oo...
    """),
    ("Diamond ring", """
        ...oo...
        ..oooo..
        .oo..oo.
        oo....oo
        oo....oo
        .oo..oo.
        ..oooo..
        ...oo...
    """),
    ("Pine tree", """
        ...oo...
        ..oooo..
        .oooooo.
        ..oooo..
        .oooooo.
        oooooooo
        ...oo...
        ...oo...
    """),
    ("Tulip", """
        ..o..o..
        .oooooo.
        .oo..oo.
        ...oo...
        .o.oo.o.
        ..oooo..
        ...oo...
    """),
    ("Butterfly", """
        oo....oo
        ooo..ooo
        oooooooo
        .oooooo.
        oooooooo
        ooo..ooo
        oo....oo
    """),
    ("Cat face", """
        o......o
        oo....oo
        oooooooo
        o.oooo.o
        oooooooo
        oo.oo.oo
        .oooooo.
    """),
    ("Smiley", """
        .oooooo.
        oooooooo
        oo.oo.oo
        oooooooo
        o.oooo.o
        oo....oo
        .oooooo.
    """),
    ("Crown", """
        o..oo..o
        o..oo..o
        oo.oo.oo
        oooooooo
        oooooooo
        .oooooo.
    """),
    ("Shooting star", """
        ...oo...
        ...oo...
        oooooooo
        .oooooo.
        ..oooo..
        .oo..oo.
        oo....oo
    """),
    ("Sunshine", """
        o..oo..o
        .o.oo.o.
        ..oooo..
        oooooooo
        oooooooo
        ..oooo..
        .o.oo.o.
        o..oo..o
    """),
    ("Night owl", """
        oo....oo
        oooooooo
        o..oo..o
        oooooooo
        .oooooo.
        .oo..oo.
        .oooooo.
        ..o..o..
    """),
    ("Robot friend", """
        ...oo...
        .oooooo.
        .o.oo.o.
        .oooooo.
        oooooooo
        o.oooo.o
        o.oooo.o
        ..o..o..
    """),
    ("Beehive", """
        ..oooo..
        .oooooo.
        .oooooo.
        oooooooo
        oooooooo
        oooooooo
        .oooooo.
        .oo..oo.
    """),

    # Plain patterns.
    ("Chevrons", """
        o......o
        oo....oo
        .oo..oo.
        ..oooo..
        o..oo..o
        oo....oo
        .oo..oo.
        ..oooo..
        ...oo...
    """),
    ("Diagonal stripes", """
        oo..oo..
        .oo..oo.
        ..oo..oo
        o..oo..o
        oo..oo..
        .oo..oo.
        ..oo..oo
        o..oo..o
    """),
    ("Chess board", """
        oo..oo..
        oo..oo..
        ..oo..oo
        ..oo..oo
        oo..oo..
        oo..oo..
        ..oo..oo
        ..oo..oo
    """),
    ("Honeycomb", """
        .oo..oo.
        o..oo..o
        .oo..oo.
        o..oo..o
        .oo..oo.
        o..oo..o
        .oo..oo.
    """),

    # Bigger pieces for the later streets.
    ("Cheeseburger", """
        ..oooo..
        .oooooo.
        oooooooo
        oooooooo
        o.o..o.o
        oooooooo
        oooooooo
        .oooooo.
    """),
    ("Sugar bowl", """
        ...oo...
        .oooooo.
        ........
        oooooooo
        oooooooo
        oooooooo
        .oooooo.
        ..oooo..
    """),
    ("Market stall", """
        oooooooo
        .o.oo.o.
        ........
        oooooooo
        oooooooo
        oo....oo
        oo....oo
    """),
    ("Double-decker bus", """
        oooooooo
        o.o.o.oo
        oooooooo
        o.o.o.oo
        oooooooo
        oooooooo
        .oo..oo.
    """),
    ("Big wheel", """
        ..oooo..
        .o.oo.o.
        oo.oo.oo
        oooooooo
        oo.oo.oo
        .o.oo.o.
        ..oooo..
        ...oo...
        .oooooo.
    """),
    ("Jam jar", """
        .oooooo.
        ..oooo..
        .oooooo.
        oooooooo
        oo.oo.oo
        oooooooo
        oooooooo
        .oooooo.
    """),
    ("Paper lantern", """
        ...oo...
        ..oooo..
        .oooooo.
        oo.oo.oo
        oooooooo
        oo.oo.oo
        oooooooo
        .oooooo.
        ...oo...
    """),
    ("Tortoise", """
        ..oooo..
        .o.oo.o.
        oooooooo
        o.oooo.o
        oooooooo
        .oooooo.
        oo....oo
    """),
    ("Bookshelf", """
        oooooooo
        oo.ooo.o
        oooooooo
        o.ooo.oo
        oooooooo
        oooo.ooo
        oooooooo
    """),
    ("Patchwork quilt", """
        oooooooo
        o.oooo.o
        oo.oo.oo
        ooo..ooo
        ooo..ooo
        oo.oo.oo
        o.oooo.o
        oooooooo
    """),
    ("Waffle", """
        oooooooo
        o.o..o.o
        oooooooo
        o.o..o.o
        oooooooo
        o.o..o.o
        oooooooo
    """),
    ("Chapel window", """
        ..oooo..
        .oooooo.
        oo.oo.oo
        oooooooo
        oo.oo.oo
        oooooooo
        oo.oo.oo
        oooooooo
    """),
]

FINALE = ("Grand finale", """
    oooooooo
    oooooooo
    oo.oo.oo
    oooooooo
    oooooooo
    oooooooo
    oo.oo.oo
    oooooooo
    oooooooo
""")
