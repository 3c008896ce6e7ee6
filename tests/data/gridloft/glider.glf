# Sailplane wing of three panels, cranked in plan view only (the same dihedral
# throughout), so that the panels meet exactly at both cranks.
# The tip is closed on the last panel alone; RIGHTTIP stays on once given.
#
# inner panel
NAME WING-INNER
SECTION 1         parabolic arc
ROWS 10
COLS 6
ROOTLE 0.0
ROOTTE 0.9
ROOTY 0.3
ROOTZ 0.0
TIPLE 0.05
TIPTE 0.85
TIPY 3.3
TIPZ 0.15
TCROOT 0.14
TCTIP 0.14
WING
#
# middle panel: same dihedral (0.05 rise per unit of span)
NAME WING-MIDDLE
SHIFT
TIPLE 0.15
TIPTE 0.75
TIPY 6.3
TIPZ 0.3
TCTIP 0.13
TCROOT 0.14       the root keeps the inner panel's tip ratio
WING
#
# outer panel, closed at the tip
NAME WING-OUTER
SHIFT
TCROOT 0.13
TIPLE 0.3
TIPTE 0.6
TIPY 8.3
TIPZ 0.4
TCTIP 0.12
RIGHTTIP
WING
