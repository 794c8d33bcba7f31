#!/usr/bin/env python3
"""Writes the interface's vector sources (svg/*.svg). The SVGs are the editable art; render.sh turns them into
the PNG sprites under assets/UI/Sprites. Run this only to regenerate the set from these shape definitions."""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "svg")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


SHAPES = {
    # Nine-slice art is white so that code tints it; a darker lip at the bottom gives buttons their depth.
    "Panel": svg(128, 128, '<rect x="4" y="8" width="120" height="116" rx="36" fill="#000" opacity="0.18"/>'
                           '<rect x="4" y="4" width="120" height="114" rx="36" fill="#fff"/>'),
    "Button": svg(128, 128, '<rect x="2" y="10" width="124" height="116" rx="34" fill="#bdbdbd"/>'
                            '<rect x="2" y="2" width="124" height="112" rx="34" fill="#fff"/>'
                            '<rect x="16" y="10" width="96" height="34" rx="17" fill="#fff" opacity="0.35"/>'),
    "Pill": svg(128, 96, '<rect x="0" y="0" width="128" height="96" rx="48" fill="#fff"/>'),
    "Round": svg(128, 128, '<circle cx="64" cy="64" r="62" fill="#fff"/>'),
    "Bar": svg(64, 44, '<rect x="0" y="0" width="64" height="44" rx="22" fill="#fff"/>'),
    "Ring": svg(128, 128, '<circle cx="64" cy="64" r="54" fill="none" stroke="#fff" stroke-width="16"/>'),
    "Shine": svg(64, 128, '<defs><linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#fff" '
                          'stop-opacity="0"/><stop offset="0.5" stop-color="#fff"/><stop offset="1" '
                          'stop-color="#fff" stop-opacity="0"/></linearGradient></defs>'
                          '<polygon points="24,0 64,0 40,128 0,128" fill="url(#g)"/>'),
    "Vignette": svg(256, 256, '<defs><radialGradient id="v" cx="0.5" cy="0.5" r="0.5"><stop offset="0.6" '
                              'stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff"/>'
                              '</radialGradient></defs><rect width="256" height="256" fill="url(#v)"/>'),
    "IconCoin": svg(128, 128, '<circle cx="64" cy="68" r="56" fill="#d98a00"/><circle cx="64" cy="62" r="56" '
                              'fill="#ffc21c"/><circle cx="64" cy="62" r="40" fill="#ffd95a"/>'
                              '<rect x="56" y="36" width="16" height="52" rx="8" fill="#e89a00"/>'),
    "IconRVTicket": svg(128, 128, '<rect x="8" y="28" width="112" height="76" rx="14" fill="#8e2bd9"/>'
                                  '<rect x="8" y="22" width="112" height="76" rx="14" fill="#b04cff"/>'
                                  '<polygon points="52,42 52,78 84,60" fill="#fff"/>'
                                  '<circle cx="8" cy="60" r="12" fill="#fff" opacity="0"/>'),
    "IconRaceTicket": svg(128, 128, '<rect x="8" y="28" width="112" height="76" rx="14" fill="#0f7fd1"/>'
                                    '<rect x="8" y="22" width="112" height="76" rx="14" fill="#2fb2ff"/>'
                                    '<rect x="30" y="44" width="10" height="32" fill="#fff"/><rect x="40" '
                                    'y="44" width="10" height="10" fill="#fff"/><rect x="50" y="54" width="10" '
                                    'height="10" fill="#fff"/><rect x="40" y="64" width="10" height="10" '
                                    'fill="#fff"/>'),
    "IconKey": svg(128, 128, '<circle cx="44" cy="64" r="28" fill="none" stroke="#ffc21c" stroke-width="16"/>'
                             '<rect x="66" y="56" width="54" height="16" rx="6" fill="#ffc21c"/>'
                             '<rect x="96" y="66" width="12" height="22" rx="4" fill="#ffc21c"/>'
                             '<rect x="78" y="66" width="10" height="16" rx="4" fill="#ffc21c"/>'),
    "IconStar": svg(128, 128, '<polygon points="64,6 81,44 122,48 91,76 100,118 64,96 28,118 37,76 6,48 47,44" '
                              'fill="#ffc21c" stroke="#e89a00" stroke-width="6" stroke-linejoin="round"/>'),
    "IconChest": svg(128, 128, '<rect x="12" y="56" width="104" height="60" rx="10" fill="#a0522d"/>'
                               '<path d="M12 60 Q64 6 116 60 Z" fill="#c46a35"/><rect x="12" y="54" width="104" '
                               'height="10" fill="#ffc21c"/><rect x="54" y="50" width="20" height="28" rx="4" '
                               'fill="#ffc21c"/>'),
    "IconGift": svg(128, 128, '<rect x="14" y="50" width="100" height="66" rx="10" fill="#ff4f7a"/>'
                              '<rect x="8" y="36" width="112" height="24" rx="8" fill="#ff7597"/>'
                              '<rect x="56" y="36" width="16" height="80" fill="#ffc21c"/>'
                              '<circle cx="50" cy="28" r="14" fill="none" stroke="#ffc21c" stroke-width="8"/>'
                              '<circle cx="78" cy="28" r="14" fill="none" stroke="#ffc21c" stroke-width="8"/>'),
    # The gift progress chest in two parts, so that its lid can wiggle and fly off: the box keeps the gift icon's
    # square frame, the lid is the icon's top (rows 8 to 60) on a frame of its own.
    "GiftBox": svg(128, 128, '<rect x="14" y="50" width="100" height="66" rx="10" fill="#ff4f7a"/>'
                             '<rect x="56" y="50" width="16" height="66" fill="#ffc21c"/>'),
    "GiftLid": svg(128, 52, '<rect x="8" y="28" width="112" height="24" rx="8" fill="#ff7597"/>'
                            '<rect x="56" y="28" width="16" height="24" fill="#ffc21c"/>'
                            '<circle cx="50" cy="20" r="14" fill="none" stroke="#ffc21c" stroke-width="8"/>'
                            '<circle cx="78" cy="20" r="14" fill="none" stroke="#ffc21c" stroke-width="8"/>'),
    "IconBall": svg(128, 128, '<circle cx="64" cy="64" r="58" fill="#ff5a36"/><circle cx="64" cy="64" r="58" '
                              'fill="none" stroke="#c23a1c" stroke-width="6"/><ellipse cx="44" cy="40" rx="18" '
                              'ry="12" fill="#fff" opacity="0.55"/>'),
    "IconPause": svg(128, 128, '<rect x="30" y="22" width="24" height="84" rx="10" fill="#fff"/>'
                               '<rect x="74" y="22" width="24" height="84" rx="10" fill="#fff"/>'),
    "IconPlay": svg(128, 128, '<polygon points="34,18 34,110 110,64" fill="#fff" stroke="#fff" '
                              'stroke-width="10" stroke-linejoin="round"/>'),
    "IconSkip": svg(128, 128, '<polygon points="14,24 14,104 64,64" fill="#fff" stroke="#fff" stroke-width="8" '
                              'stroke-linejoin="round"/><polygon points="62,24 62,104 112,64" fill="#fff" '
                              'stroke="#fff" stroke-width="8" stroke-linejoin="round"/>'),
    "IconRestart": svg(128, 128, '<path d="M96 40 A42 42 0 1 0 106 72" fill="none" stroke="#fff" '
                                 'stroke-width="16" stroke-linecap="round"/><polygon points="84,10 118,36 80,52" '
                                 'fill="#fff"/>'),
    "IconSettings": svg(128, 128, '<circle cx="64" cy="64" r="36" fill="none" stroke="#fff" stroke-width="20" '
                                  'stroke-dasharray="14 8"/><circle cx="64" cy="64" r="30" fill="none" '
                                  'stroke="#fff" stroke-width="12"/>'),
    "IconSoundOn": svg(128, 128, '<polygon points="14,46 40,46 70,18 70,110 40,82 14,82" fill="#fff"/>'
                                 '<path d="M86 42 Q104 64 86 86" fill="none" stroke="#fff" stroke-width="10" '
                                 'stroke-linecap="round"/><path d="M98 26 Q126 64 98 102" fill="none" '
                                 'stroke="#fff" stroke-width="10" stroke-linecap="round"/>'),
    "IconSoundOff": svg(128, 128, '<polygon points="14,46 40,46 70,18 70,110 40,82 14,82" fill="#fff"/>'
                                  '<path d="M86 44 L118 84 M118 44 L86 84" stroke="#fff" stroke-width="12" '
                                  'stroke-linecap="round"/>'),
    # Two beamed eighth notes; the off picture crosses them out with a slash that keeps a gap around it.
    "IconMusicOn": svg(128, 128, '<path d="M44 92 V30 L108 16 V80" fill="none" stroke="#fff" stroke-width="10" '
                                 'stroke-linejoin="round"/><polygon points="44,25 108,11 108,29 44,43" '
                                 'fill="#fff"/><ellipse cx="32" cy="94" rx="16" '
                                 'ry="12" fill="#fff" transform="rotate(-20 32 94)"/><ellipse cx="96" cy="82" '
                                 'rx="16" ry="12" fill="#fff" transform="rotate(-20 96 82)"/>'),
    "IconMusicOff": svg(128, 128, '<mask id="m"><rect width="128" height="128" fill="#fff"/><path d="M14 14 L114 '
                                  '114" stroke="#000" stroke-width="26"/></mask><g mask="url(#m)"><path d="M44 92 '
                                  'V30 L108 16 V80" fill="none" stroke="#fff" stroke-width="10" '
                                  'stroke-linejoin="round"/><polygon points="44,25 108,11 108,29 44,43" '
                                  'fill="#fff"/><ellipse cx="32" cy="94" rx="16" '
                                  'ry="12" fill="#fff" transform="rotate(-20 32 94)"/><ellipse cx="96" cy="82" '
                                  'rx="16" ry="12" fill="#fff" transform="rotate(-20 96 82)"/></g><path d="M14 14 '
                                  'L114 114" stroke="#fff" stroke-width="12" stroke-linecap="round"/>'),
    "IconCheck": svg(128, 128, '<path d="M20 66 L52 98 L110 30" fill="none" stroke="#fff" stroke-width="20" '
                               'stroke-linecap="round" stroke-linejoin="round"/>'),
    "IconClose": svg(128, 128, '<path d="M30 30 L98 98 M98 30 L30 98" stroke="#fff" stroke-width="22" '
                               'stroke-linecap="round"/>'),
    "IconHand": svg(128, 128, '<path d="M50 120 L40 76 Q36 62 48 62 L54 70 L54 20 Q54 8 64 8 Q74 8 74 20 L74 56 '
                              'Q96 56 104 66 L100 104 Q96 120 80 120 Z" fill="#fff" stroke="#3b2a5c" '
                              'stroke-width="6" stroke-linejoin="round"/>'),
    # Haptics off: the same hand crossed out like the music, so each toggle keeps its own picture when off.
    "IconHandOff": svg(128, 128, '<mask id="m"><rect width="128" height="128" fill="#fff"/><path d="M14 14 L114 '
                                 '114" stroke="#000" stroke-width="26"/></mask><g mask="url(#m)"><path d="M50 120 '
                                 'L40 76 Q36 62 48 62 L54 70 L54 20 Q54 8 64 8 Q74 8 74 20 L74 56 Q96 56 104 66 '
                                 'L100 104 Q96 120 80 120 Z" fill="#fff" stroke="#3b2a5c" stroke-width="6" '
                                 'stroke-linejoin="round"/></g><path d="M14 14 L114 114" stroke="#fff" '
                                 'stroke-width="12" stroke-linecap="round"/>'),
    # A plain padlock on a dark disc, readable over any button colour at small sizes.
    "IconLock": svg(128, 128, '<circle cx="64" cy="64" r="62" fill="#2a2040" opacity="0.9"/><path d="M44 60 V44 '
                              'Q44 24 64 24 Q84 24 84 44 V60" fill="none" stroke="#fff" stroke-width="11"/>'
                              '<rect x="32" y="56" width="64" height="50" rx="10" fill="#fff"/><circle cx="64" '
                              'cy="76" r="7" fill="#2a2040"/><rect x="60" y="78" width="8" height="16" rx="3" '
                              'fill="#2a2040"/>'),
    "IconArrow": svg(128, 128, '<polygon points="8,44 72,44 72,14 120,64 72,114 72,84 8,84" fill="#fff"/>'),
    "IconPlus": svg(64, 64, '<path d="M32 8 L32 56 M8 32 L56 32" stroke="#fff" stroke-width="14" '
                            'stroke-linecap="round"/>'),
    "IconBanana": svg(128, 128, '<path d="M22 30 Q18 96 78 112 Q112 118 118 100 Q70 100 50 70 Q36 48 40 24 Z" '
                                'fill="#e0b000"/><path d="M24 28 Q22 88 78 104 Q104 110 112 98 Q66 94 46 64 '
                                'Q34 44 38 22 Z" fill="#ffe14d"/><rect x="30" y="12" width="12" height="20" rx="4" '
                                'fill="#7a5a1a" transform="rotate(-10 36 22)"/>'),
    "IconCrown": svg(128, 108, '<polygon points="10,30 38,58 64,14 90,58 118,30 106,96 22,96" fill="#e89a00"/>'
                               '<polygon points="10,24 38,52 64,8 90,52 118,24 106,90 22,90" fill="#ffc21c"/>'
                               '<rect x="22" y="78" width="84" height="12" fill="#ffd95a"/>'
                               '<circle cx="64" cy="64" r="8" fill="#ff4f7a"/>'),
    "IconPortal": svg(128, 128, '<ellipse cx="64" cy="66" rx="44" ry="58" fill="#3a1c8c"/>'
                                '<ellipse cx="64" cy="64" rx="44" ry="58" fill="none" stroke="#b04cff" '
                                'stroke-width="12"/><ellipse cx="64" cy="64" rx="26" ry="38" fill="none" '
                                'stroke="#2fb2ff" stroke-width="8"/><circle cx="64" cy="64" r="10" fill="#fff"/>'),
}

# Nine-slice borders in pixels (left, bottom, right, top) for sprites that stretch.
BORDERS = {"Panel": 44, "Button": 44, "Pill": 48, "Bar": 22}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in SHAPES.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)
    with open(os.path.join(OUT, "borders.txt"), "w") as f:
        for name, b in BORDERS.items():
            f.write(f"{name} {b}\n")
