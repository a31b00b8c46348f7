"""Writes the whole art set under content/ (run from anywhere: python3 scripts/art/make_all.py)."""
import board
import plants
import sun

if __name__ == "__main__":
    board.write_all()
    sun.write("sprites/Sun.json", {"shapes": sun.glow() + sun.rays() + sun.face()})
    sun.sun_skeleton()
    plants.sun_bloom()
    sun.write("sprites/SunCore.json", {"shapes": sun.rays() + sun.face()})
    sun.sun_glow()
