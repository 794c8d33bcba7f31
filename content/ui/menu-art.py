#!/usr/bin/env python3
"""Writes the vector sources of the wheel of fortune, the timed chest and the pick-a-game cards (menu-wof-*.svg,
menu-chest-*.svg, menu-sack.svg, menu-card-*.svg beside this file); menu-render.sh turns them into sprites.

The wheel is drawn from WHEEL_SLICES, which must stay equal to the slices the wheel window builds
(ScreenWOF's default optionsSplits): split s rests under the pointer at the top when the wheel is turned to
SPLIT0_OFFSET + s x SPLIT_DEGREES, so its middle lies that many degrees clockwise from the top of the picture.
Every slice group carries its outcome and its clockwise span in data- attributes, which the wheel test reads."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#3B2A5C"
CREAM = "#FFF7E8"
FONT = 'font-family="Comfortaa" font-weight="bold"'

SPLITS = 18
SPLIT_DEGREES = 360 // SPLITS
SPLIT0_OFFSET = -20
# (outcome, first split, last split), in the order of the wheel's optionsSplits.
WHEEL_SLICES = [
    ("Level", 0, 1),
    ("Bonus", 2, 3),
    ("Level", 4, 5),
    ("Challenge", 6, 8),
    ("Level", 9, 10),
    ("Race", 11, 12),
    ("Level", 13, 14),
    ("Coins", 15, 17),
]
SLICE_LOOK = {
    # face colour, darker rim of the face, caption
    "Level": ("#00C619", "#00A014", "LEVEL"),
    "Bonus": ("#A046F0", "#7E2CCB", "BONUS"),
    "Challenge": ("#E8344E", "#C21F38", "CHALLENGE"),
    "Race": ("#2F7BF5", "#1E5FD0", "RACE"),
    "Coins": ("#FFC21A", "#E89A00", "1000"),
}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write(text)


def polar(cx, cy, r, cw_degrees):
    """The point at radius r, cw_degrees clockwise from the top."""
    a = math.radians(cw_degrees)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def sector(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if a1 - a0 > 180 else 0
    return f"M{cx:.1f},{cy:.1f} L{x0:.1f},{y0:.1f} A{r},{r} 0 {large},1 {x1:.1f},{y1:.1f} Z"


# --- small pictures, each drawn in a 100 x 100 box centred on (0, 0) ---

def star(scale=1.0, fill="#FFEB04", stroke=INK):
    pts = []
    for i in range(10):
        r = 46 if i % 2 == 0 else 20
        x, y = polar(0, 0, r * scale, i * 36)
        pts.append(f"{x:.1f},{y:.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{7 * scale:.1f}" '
            f'stroke-linejoin="round"/>')


def ball(scale=1.0, fill="#FF5A36"):
    r = 40 * scale
    return (f'<circle r="{r:.1f}" fill="{fill}" stroke="{INK}" stroke-width="{7 * scale:.1f}"/>'
            f'<ellipse cx="{-14 * scale:.1f}" cy="{-15 * scale:.1f}" rx="{13 * scale:.1f}" ry="{8 * scale:.1f}" '
            f'fill="#fff" opacity="0.7" transform="rotate(-30 {-14 * scale:.1f} {-15 * scale:.1f})"/>')


def bolt(scale=1.0):
    pts = [(8, -46), (-30, 6), (-4, 6), (-12, 46), (30, -10), (4, -10), (14, -46)]
    p = " ".join(f"{x * scale:.1f},{y * scale:.1f}" for x, y in pts)
    return (f'<polygon points="{p}" fill="#FFEB04" stroke="{INK}" stroke-width="{7 * scale:.1f}" '
            f'stroke-linejoin="round"/>')


def flag(scale=1.0):
    s = scale
    cells = []
    for row in range(3):
        for col in range(4):
            if (row + col) % 2 == 0:
                cells.append(f'<rect x="{(-22 + col * 13) * s:.1f}" y="{(-40 + row * 13) * s:.1f}" '
                             f'width="{13 * s:.1f}" height="{13 * s:.1f}" fill="{INK}"/>')
    return (f'<rect x="{-34 * s:.1f}" y="{-44 * s:.1f}" width="{9 * s:.1f}" height="{90 * s:.1f}" rx="{4 * s:.1f}" '
            f'fill="{CREAM}" stroke="{INK}" stroke-width="{5 * s:.1f}"/>'
            f'<rect x="{-22 * s:.1f}" y="{-40 * s:.1f}" width="{52 * s:.1f}" height="{39 * s:.1f}" fill="#fff"/>'
            + "".join(cells) +
            f'<rect x="{-22 * s:.1f}" y="{-40 * s:.1f}" width="{52 * s:.1f}" height="{39 * s:.1f}" fill="none" '
            f'stroke="{INK}" stroke-width="{6 * s:.1f}" stroke-linejoin="round"/>')


def coin(scale=1.0, r=40):
    s = scale
    return (f'<circle cy="{5 * s:.1f}" r="{r * s:.1f}" fill="#D98A00" stroke="{INK}" stroke-width="{7 * s:.1f}"/>'
            f'<circle r="{r * s:.1f}" fill="#FFC21A" stroke="{INK}" stroke-width="{7 * s:.1f}"/>'
            f'<circle r="{r * 0.66 * s:.1f}" fill="#FFD95A"/>'
            f'<rect x="{-6 * s:.1f}" y="{-r * 0.45 * s:.1f}" width="{12 * s:.1f}" height="{r * 0.9 * s:.1f}" '
            f'rx="{6 * s:.1f}" fill="#E89A00"/>')


def coins_pile(scale=1.0):
    return (f'<g transform="translate({-22 * scale:.1f},{10 * scale:.1f})">{coin(scale * 0.7)}</g>'
            f'<g transform="translate({24 * scale:.1f},{12 * scale:.1f})">{coin(scale * 0.7)}</g>'
            f'<g transform="translate(0,{-16 * scale:.1f})">{coin(scale * 0.8)}</g>')


OUTCOME_PICTURE = {"Level": ball, "Bonus": star, "Challenge": lambda: bolt(1.35), "Race": lambda: flag(1.3),
                   "Coins": lambda: coins_pile(1.1)}


# --- the wheel ---

def wheel():
    size, c = 720, 360
    rim, face = 352, 312
    body = [f'<circle cx="{c}" cy="{c}" r="{rim}" fill="{INK}"/>',
            f'<circle cx="{c}" cy="{c}" r="{rim - 14}" fill="#FFC21A"/>',
            f'<circle cx="{c}" cy="{c}" r="{face + 8}" fill="{INK}"/>']
    for outcome, first, last in WHEEL_SLICES:
        a0 = SPLIT0_OFFSET + first * SPLIT_DEGREES - SPLIT_DEGREES / 2
        a1 = SPLIT0_OFFSET + last * SPLIT_DEGREES + SPLIT_DEGREES / 2
        fill, dark, caption = SLICE_LOOK[outcome]
        mid = (a0 + a1) / 2
        parts = [f'<path d="{sector(c, c, face, a0, a1)}" fill="{fill}"/>',
                 f'<path d="{sector(c, c, face, a0, a1)}" fill="none" stroke="{dark}" stroke-width="18" '
                 f'stroke-opacity="0.55" clip-path="url(#face)"/>']
        # The picture near the rim and the caption below it, both upright when the slice is at the top.
        px, py = polar(c, c, 168, mid)
        parts.append(f'<g transform="translate({px:.1f},{py:.1f}) rotate({mid:.1f}) scale(1.05)">'
                     f'{OUTCOME_PICTURE[outcome]()}</g>')
        tx, ty = polar(c, c, 262, mid)
        font = 34 if len(caption) <= 5 else 30
        parts.append(f'<text x="0" y="0" transform="translate({tx:.1f},{ty:.1f}) rotate({mid:.1f})" '
                     f'text-anchor="middle" dominant-baseline="central" {FONT} font-size="{font}" fill="#fff" '
                     f'stroke="{INK}" stroke-width="7" stroke-linejoin="round" paint-order="stroke">{caption}</text>')
        body.append(f'<g class="slice" data-outcome="{outcome}" data-first="{first}" data-last="{last}" '
                    f'data-from="{a0:g}" data-to="{a1:g}">' + "".join(parts) + "</g>")
    # Slice borders, then the pegs in the middle of each split (the pointer rests on one).
    for _, first, _ in WHEEL_SLICES:
        a = SPLIT0_OFFSET + first * SPLIT_DEGREES - SPLIT_DEGREES / 2
        x0, y0 = polar(c, c, 64, a)
        x1, y1 = polar(c, c, face + 4, a)
        body.append(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{INK}" '
                    f'stroke-width="8" stroke-linecap="round"/>')
    for s in range(SPLITS):
        x, y = polar(c, c, rim - 22, SPLIT0_OFFSET + s * SPLIT_DEGREES)
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>')
    defs = f'<defs><clipPath id="face"><circle cx="{c}" cy="{c}" r="{face}"/></clipPath></defs>'
    write("menu-wof-wheel.svg", svg(size, size, defs + "\n" + "\n".join(body)))


def knob():
    # The hub turns with the wheel: a cream ring with notches around the still coin that sits on it.
    c = 80
    teeth = []
    for i in range(12):
        x, y = polar(c, c, 66, i * 30)
        teeth.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="#FFC21A" stroke="{INK}" stroke-width="5"/>')
    body = (f'<circle cx="{c}" cy="{c}" r="70" fill="{INK}"/>' + "".join(teeth) +
            f'<circle cx="{c}" cy="{c}" r="62" fill="{CREAM}" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="{c}" cy="{c}" r="46" fill="#FA4610" stroke="{INK}" stroke-width="6"/>')
    write("menu-wof-knob.svg", svg(160, 160, body))


def pointer():
    # Hangs from the round top (its pivot, 46 of 170 from the top); the tip points down at the rim.
    body = (f'<path d="M64,164 L18,52 A50,50 0 1,1 110,52 Z" fill="{INK}"/>'
            f'<path d="M64,146 L28,54 A40,40 0 1,1 100,54 Z" fill="#FFEB04"/>'
            f'<ellipse cx="50" cy="30" rx="14" ry="8" fill="#fff" opacity="0.7"/>'
            f'<circle cx="64" cy="46" r="15" fill="#FA4610" stroke="{INK}" stroke-width="6"/>')
    write("menu-wof-pointer.svg", svg(128, 170, body))


# --- the timed chest ---

def chest(open_lid):
    w, h = 400, 340
    wood, dark, gold = "#C46A35", "#8E4A22", "#FFC21A"
    body = []
    if open_lid:
        # Lid thrown back, coins heaped over the rim, a glow from inside.
        body.append(f'<path d="M58,150 L86,28 Q200,-6 314,28 L342,150 Z" fill="{dark}" stroke="{INK}" '
                    f'stroke-width="12" stroke-linejoin="round"/>')
        body.append(f'<path d="M92,140 L110,50 Q200,26 290,50 L308,140 Z" fill="#6B3518"/>')
        body.append(f'<ellipse cx="200" cy="150" rx="150" ry="40" fill="#FFF3A0"/>')
        for x, y, s in [(120, 138, 0.8), (170, 126, 0.9), (230, 124, 0.9), (282, 138, 0.8), (200, 110, 0.85),
                        (145, 104, 0.7), (255, 104, 0.7)]:
            body.append(f'<g transform="translate({x},{y})">{coin(s, 34)}</g>')
    else:
        lid = "M40,160 L40,120 Q40,40 200,40 Q360,40 360,120 L360,160 Z"
        body.append(f'<defs><clipPath id="lid"><path d="{lid}"/></clipPath></defs>')
        body.append(f'<path d="{lid}" fill="{wood}"/>')
        body.append(f'<path d="M70,110 Q80,66 200,64 Q320,66 330,110" fill="none" stroke="#E08A50" '
                    f'stroke-width="12" stroke-linecap="round"/>')
        for x in (110, 290):
            body.append(f'<rect x="{x - 16}" y="30" width="32" height="132" fill="{gold}" stroke="{INK}" '
                        f'stroke-width="8" clip-path="url(#lid)"/>')
        body.append(f'<path d="{lid}" fill="none" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>')
    # The box: wood with gold bands and a lock.
    body.append(f'<rect x="40" y="156" width="320" height="164" rx="26" fill="{wood}" stroke="{INK}" '
                f'stroke-width="12"/>')
    body.append(f'<rect x="58" y="240" width="284" height="14" rx="7" fill="{dark}" opacity="0.45"/>')
    for x in (110, 290):
        body.append(f'<rect x="{x - 16}" y="160" width="32" height="156" fill="{gold}" stroke="{INK}" '
                    f'stroke-width="8"/>')
    body.append(f'<rect x="34" y="148" width="332" height="30" rx="12" fill="{gold}" stroke="{INK}" '
                f'stroke-width="10"/>')
    body.append(f'<rect x="170" y="150" width="60" height="74" rx="14" fill="{gold}" stroke="{INK}" '
                f'stroke-width="10"/>')
    body.append(f'<circle cx="200" cy="182" r="9" fill="{INK}"/><rect x="196" y="184" width="8" height="22" '
                f'rx="4" fill="{INK}"/>')
    write("menu-chest-open.svg" if open_lid else "menu-chest-closed.svg", svg(w, h, "".join(body)))


def rays():
    c, r = 256, 256
    parts = []
    for i in range(12):
        a = i * 30
        x0, y0 = polar(c, c, r, a - 8)
        x1, y1 = polar(c, c, r, a + 8)
        parts.append(f'<path d="M{c},{c} L{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f} Z" fill="url(#fade)"/>')
    defs = ('<defs><radialGradient id="fade" cx="256" cy="256" r="256" gradientUnits="userSpaceOnUse">'
            '<stop offset="0.15" stop-color="#fff" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>')
    write("menu-chest-rays.svg", svg(512, 512, defs + "".join(parts)))


def sack():
    body = (f'<path d="M46,60 Q64,40 82,60 L78,70 L50,70 Z" fill="#B07A3E" stroke="{INK}" stroke-width="7" '
            f'stroke-linejoin="round"/>'
            f'<path d="M50,70 Q10,92 16,120 Q20,136 64,136 Q108,136 112,120 Q118,92 78,70 Z" fill="#D69A52" '
            f'stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<rect x="44" y="62" width="40" height="12" rx="6" fill="#FA4610" stroke="{INK}" stroke-width="5"/>'
            f'<g transform="translate(64,106)">{coin(0.55)}</g>'
            f'<g transform="translate(40,22)">{coin(0.32)}</g><g transform="translate(92,30)">{coin(0.26)}</g>')
    write("menu-sack.svg", svg(128, 144, body))


# --- pick-a-game cards: one face per game mode, the title is written over the lower band by the window ---

CARD_W, CARD_H = 340, 420


def card(name, top, bottom, picture):
    body = (f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect x="8" y="14" width="{CARD_W - 16}" height="{CARD_H - 20}" rx="40" fill="#000" opacity="0.2"/>'
            f'<rect x="8" y="6" width="{CARD_W - 16}" height="{CARD_H - 20}" rx="40" fill="url(#g)" stroke="{INK}" '
            f'stroke-width="12"/>'
            f'<rect x="28" y="26" width="{CARD_W - 56}" height="{CARD_H - 60}" rx="26" fill="none" stroke="#fff" '
            f'stroke-opacity="0.45" stroke-width="6"/>'
            f'<circle cx="{CARD_W / 2}" cy="150" r="100" fill="#fff" opacity="0.22"/>'
            f'<g transform="translate({CARD_W / 2},150)">{picture}</g>'
            f'<rect x="28" y="272" width="{CARD_W - 56}" height="108" rx="26" fill="{INK}" opacity="0.35"/>')
    write(f"menu-card-{name}.svg", svg(CARD_W, CARD_H, body))


def banana(scale=1.0):
    s = scale
    return (f'<path d="M{-40 * s:.1f},{-30 * s:.1f} Q{-44 * s:.1f},{40 * s:.1f} {30 * s:.1f},{42 * s:.1f} '
            f'Q{50 * s:.1f},{40 * s:.1f} {46 * s:.1f},{28 * s:.1f} Q{-10 * s:.1f},{26 * s:.1f} '
            f'{-22 * s:.1f},{-34 * s:.1f} Z" fill="#FFE14D" stroke="{INK}" stroke-width="{7 * s:.1f}" '
            f'stroke-linejoin="round"/>'
            f'<rect x="{-36 * s:.1f}" y="{-46 * s:.1f}" width="{12 * s:.1f}" height="{16 * s:.1f}" '
            f'rx="{4 * s:.1f}" fill="#7A5A1E" stroke="{INK}" stroke-width="{5 * s:.1f}"/>')


def portal(scale=1.0):
    s = scale
    return (f'<ellipse rx="{38 * s:.1f}" ry="{50 * s:.1f}" fill="#0B5F58" stroke="{INK}" '
            f'stroke-width="{8 * s:.1f}"/>'
            f'<ellipse rx="{30 * s:.1f}" ry="{42 * s:.1f}" fill="none" stroke="#7CF5E6" stroke-width="{8 * s:.1f}"/>'
            f'<ellipse rx="{16 * s:.1f}" ry="{24 * s:.1f}" fill="none" stroke="#C8FFF7" stroke-width="{6 * s:.1f}"/>')


def goal_ball(scale=1.0):
    s = scale
    r = 40 * s
    patches = []
    for i in range(5):
        x, y = polar(0, 0, 27 * s, i * 72)
        patches.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{7 * s:.1f}" fill="{INK}"/>')
    return (f'<circle r="{r:.1f}" fill="#fff" stroke="{INK}" stroke-width="{7 * s:.1f}"/>'
            f'<polygon points="' + " ".join(
                f"{polar(0, 0, 14 * s, i * 72)[0]:.1f},{polar(0, 0, 14 * s, i * 72)[1]:.1f}" for i in range(5)) +
            f'" fill="{INK}"/>' + "".join(patches))


def cards():
    card("superbonus", "#B86BFF", "#7E2CCB",
         f'<g transform="translate(-38,16)">{star(0.8)}</g><g transform="translate(40,-22)">{star(1.05)}</g>')
    card("challenge", "#FF5A6E", "#C21F38", f'<g transform="scale(1.6)">{bolt()}</g>')
    card("race", "#4F95FF", "#1E5FD0",
         f'<g transform="translate(-52,34) scale(0.85)">{ball(1.0, "#FF5A36")}</g>'
         f'<g transform="translate(30,-20) scale(1.4)">{flag()}</g>')
    card("banana", "#FFD23F", "#E89A00",
         f'<g transform="translate(-20,10) rotate(-12) scale(1.25)">{banana()}</g>'
         f'<g transform="translate(36,-34) rotate(18) scale(0.8)">{banana()}</g>')
    card("portal", "#2ED3C0", "#0E968A",
         f'<g transform="translate(26,0) scale(1.5)">{portal()}</g>'
         f'<g transform="translate(-46,28) scale(0.8)">{ball()}</g>')
    card("goalball", "#29C95A", "#00A03A",
         f'<rect x="-84" y="-62" width="168" height="96" rx="8" fill="none" stroke="#fff" stroke-width="10"/>'
         f'<path d="M-78,-56 L78,-56 M-78,-30 L78,-30 M-78,-4 L78,-4 M-50,-56 L-50,28 M-16,-56 L-16,28 '
         f'M18,-56 L18,28 M52,-56 L52,28" stroke="#fff" stroke-opacity="0.5" stroke-width="3"/>'
         f'<g transform="translate(0,34) scale(1.05)">{goal_ball()}</g>')
    # The back shown while the cards are shuffled and before a deal.
    pattern = "".join(
        f'<g transform="translate({x},{y})">{star(0.32, "#FFEB04", INK)}</g>'
        for x in (-70, 0, 70) for y in (-70, 0, 70) if (x, y) != (0, 0))
    card("back", "#6C5AA8", "#3B2A5C", pattern + f'<g>{star(0.9)}</g>')


if __name__ == "__main__":
    wheel()
    knob()
    pointer()
    chest(False)
    chest(True)
    rays()
    sack()
    cards()
