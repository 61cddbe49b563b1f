#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws every picture that the card pages show.

Run by hand from the repository root:

    /usr/bin/python3 scripts/make-pictures.py

and commit what it writes into app/HTML/:

  * sym-*.gif   inline symbols of the card parameters and abilities;
  * h-*.gif     icons of the card detail lines and the FAQ banner;
  * img/*.gif   one picture per distinct Cards.image of the sample database
                (built in memory from db/*.sql).

Everything is drawn here, procedurally, with fixed seeds: two runs give the
same bytes.  Only Pillow and the DejaVu fonts from Debian are needed.

Small pictures are drawn at several times their size and reduced with a box
filter, which gives clean anti-aliased edges.  GIF has one-bit transparency,
so soft edges are flattened onto the parchment colour of style.css (PAGE_BG)
and only the clearly empty pixels are left transparent.
"""

import math
import os
import random
import sqlite3
import sys
import zlib

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HTML = os.path.join(ROOT, 'app', 'HTML')
DB = os.path.join(ROOT, 'db')
DB_FILES = ['schema.sql', '10-lookups.sql', '20-cards.sql', '30-faq.sql',
            '40-common.sql']
FONT_DIR = '/usr/share/fonts/truetype/dejavu'

# Background of the pages (body of style.css); soft edges are blended into it.
PAGE_BG = (246, 236, 212)


# ---------------------------------------------------------------------------
# Small drawing toolkit
# ---------------------------------------------------------------------------

def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a, 1 gives b)."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def hexc(s):
    s = s.lstrip('#')
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def bezier(p0, p1, p2, steps=24, p3=None):
    """Points of a quadratic (or cubic, with p3) Bezier curve."""
    pts = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        if p3 is None:
            x = u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0]
            y = u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]
        else:
            x = (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0]
                 + t ** 3 * p3[0])
            y = (u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1]
                 + t ** 3 * p3[1])
        pts.append((x, y))
    return pts


class Pen:
    """Draws in picture units on a canvas `scale` times larger.

    `result()` reduces the canvas to its real size.  An optional offset and
    mirror let a figure be drawn in its own coordinates."""

    def __init__(self, w, h, scale=8, mode='RGBA', bg=(0, 0, 0, 0)):
        self.w, self.h, self.s = w, h, scale
        self.img = Image.new(mode, (int(w * scale), int(h * scale)), bg)
        self.d = ImageDraw.Draw(self.img)
        self.ox, self.oy, self.flip, self.k = 0.0, 0.0, None, 1.0

    # coordinates -----------------------------------------------------------
    def xy(self, x, y):
        if self.flip is not None:
            x = 2 * self.flip - x
        return ((self.ox + x * self.k) * self.s, (self.oy + y * self.k) * self.s)

    def pts(self, pts):
        return [self.xy(x, y) for x, y in pts]

    def size(self, v):
        return v * self.k * self.s

    # primitives --------------------------------------------------------------
    def poly(self, pts, fill=None, outline=None, width=1.0):
        p = self.pts(pts)
        if fill is not None:
            self.d.polygon(p, fill=fill)
        if outline is not None:
            self.d.line(p + [p[0]], fill=outline,
                        width=max(1, int(round(self.size(width)))), joint='curve')

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=1.0):
        x0, y0 = self.xy(cx - rx, cy - ry)
        x1, y1 = self.xy(cx + rx, cy + ry)
        box = [min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)]
        self.d.ellipse(box, fill=fill, outline=outline,
                       width=max(1, int(round(self.size(width)))) if outline else 0)

    def circle(self, cx, cy, r, fill=None, outline=None, width=1.0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def line(self, pts, fill, width=1.0, caps=True):
        p = self.pts(pts)
        w = self.size(width)
        self.d.line(p, fill=fill, width=max(1, int(round(w))), joint='curve')
        if caps and w > 2:
            for x, y in (p[0], p[-1]):
                self.d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=fill)

    def tube(self, path, w0, w1, fill, caps=True):
        """A filled band along a polyline, its width going from w0 to w1."""
        n = len(path)
        left, right = [], []
        for i, (x, y) in enumerate(path):
            a = path[max(i - 1, 0)]
            b = path[min(i + 1, n - 1)]
            dx, dy = b[0] - a[0], b[1] - a[1]
            ln = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / ln, dx / ln
            w = (w0 + (w1 - w0) * i / max(n - 1, 1)) / 2
            left.append((x + nx * w, y + ny * w))
            right.append((x - nx * w, y - ny * w))
        self.poly(left + right[::-1], fill=fill)
        if caps:
            self.circle(path[0][0], path[0][1], w0 / 2, fill=fill)
            self.circle(path[-1][0], path[-1][1], w1 / 2, fill=fill)

    def limb(self, p0, p1, p2, w0, w1, fill):
        """A bent limb or neck: a tube along a quadratic curve."""
        self.tube(bezier(p0, p1, p2, 16), w0, w1, fill)

    def radial(self, cx, cy, r, inner, outer, steps=24, hx=-0.35, hy=-0.4):
        """A ball shaded from `outer` at the rim to `inner` at a highlight."""
        for i in range(steps):
            t = i / steps
            rr = r * (1 - t)
            c = mix(outer, inner, t ** 0.8)
            self.circle(cx + hx * r * t, cy + hy * r * t, rr, fill=rgba(c))

    def text(self, x, y, s, fnt_name, size, fill, anchor='mm'):
        f = font(fnt_name, int(round(self.size(size))))
        self.d.text(self.xy(x, y), s, font=f, fill=fill, anchor=anchor)

    def result(self):
        return self.img.resize((int(self.w), int(self.h)), Image.BOX)


def flatten(img, matte):
    """RGBA picture -> (RGB picture on matte, mask of transparent pixels)."""
    img = img.convert('RGBA')
    base = Image.new('RGBA', img.size, rgba(matte))
    flat = Image.alpha_composite(base, img).convert('RGB')
    clear = img.getchannel('A').point(lambda a: 255 if a < 80 else 0)
    return flat, clear


def save_gif(img, path, colors=255, matte=PAGE_BG, transparent=True):
    """Writes a GIF89a with an adaptive palette.

    With `transparent`, pixels that are (almost) empty get palette index
    `colors`, which the file declares transparent."""
    flat, clear = flatten(img, matte)
    n = min(colors, 255) if transparent else min(colors, 256)
    q = flat.quantize(colors=n, method=Image.Quantize.MEDIANCUT,
                      dither=Image.Dither.NONE)
    kw = {}
    if transparent and clear.getbbox():
        pal = q.getpalette()[:n * 3]
        pal += [0] * (n * 3 - len(pal))
        pal += list(matte)
        q.putpalette(pal)
        q.paste(n, mask=clear)
        kw['transparency'] = n
    os.makedirs(os.path.dirname(path), exist_ok=True)
    q.save(path, 'GIF', optimize=False, **kw)


# ---------------------------------------------------------------------------
# Inline symbols (18 x 18)
# ---------------------------------------------------------------------------

INK = (40, 24, 12, 255)        # outline of every symbol
WHITE = (255, 255, 255, 255)
SYM = 18                        # size of the inline symbols
S = 8                           # supersampling factor of the small pictures


def coin(metal):
    """A minted coin: rim, shaded face and a stamped four-point star."""
    dark, mid, light = metal
    p = Pen(SYM, SYM, S)
    p.circle(9, 9, 8.6, fill=rgba(dark))
    p.radial(9, 9, 7.6, light, mid)
    p.circle(9, 9, 5.8, outline=rgba(mix(dark, mid, 0.35)), width=0.8)
    star = []
    for i in range(8):
        a = math.pi / 4 * i - math.pi / 2
        r = 4.4 if i % 2 == 0 else 1.6
        star.append((9 + r * math.cos(a), 9 + r * math.sin(a)))
    p.poly([(x - 0.5, y - 0.5) for x, y in star], fill=rgba(light))
    p.poly([(x + 0.3, y + 0.3) for x, y in star], fill=rgba(mix(dark, mid, 0.45)))
    return p.result()


def sym_life():
    p = Pen(SYM, SYM, S)
    heart = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t)
              - math.cos(4 * t))
        heart.append((9 + x * 0.48, 9.6 + y * 0.48))
    p.poly(heart, fill=rgba(hexc('c81e2c')), outline=INK, width=1.1)
    inner = [(9 + (x - 9) * 0.7 - 0.6, 9.6 + (y - 9.6) * 0.7 - 0.8)
             for x, y in heart]
    p.poly(inner, fill=rgba(hexc('e8404a')))
    p.ellipse(5.6, 6.4, 1.6, 1.1, fill=rgba(hexc('ffc4c4')))
    return p.result()


def sym_moves():
    """A marching boot with speed lines."""
    p = Pen(SYM, SYM, S)
    boot = [(7.0, 1.6), (12.4, 1.6), (12.0, 9.0), (15.8, 11.2), (16.6, 13.2),
            (16.6, 15.6), (6.0, 15.6), (6.0, 11.0)]
    p.poly(boot, fill=rgba(hexc('8a5328')), outline=INK, width=1.0)
    p.poly([(7.2, 2.6), (12.0, 2.6), (11.9, 4.4), (7.1, 4.4)],
           fill=rgba(hexc('c58a4f')))
    p.line([(6.6, 14.6), (16.0, 14.6)], fill=rgba(hexc('3b2211')), width=1.6, caps=False)
    p.line([(12.4, 10.0), (14.6, 11.6)], fill=rgba(hexc('c58a4f')), width=0.9)
    for y, x0 in ((5.5, 1.2), (9.0, 0.6), (12.5, 1.6)):
        p.line([(x0, y), (x0 + 3.4, y)], fill=rgba(hexc('6b4a2a')), width=1.1)
    return p.result()


def sym_fly():
    """A spread wing: flight feathers hanging from an arched arm bone."""
    p = Pen(SYM, SYM, S)
    bone = bezier((1.6, 11.0), (4.4, 1.6), (14.2, 2.0), 20)
    shapes = []
    for k in range(5):
        # the outer feathers are the longest and lean towards the tip
        bx, by = bone[int((0.3 + 0.7 * k / 4) * 20)]
        ang = math.radians(112 - 36 * k / 4)
        ln = 5.5 + 8.0 * k / 4
        ux, uy = math.cos(ang), math.sin(ang)
        nx, ny, w = -uy, ux, 1.9
        tip = (bx + ux * ln, by + uy * ln)
        shapes.append(
            bezier((bx + nx * w, by + ny * w),
                   (bx + ux * ln * 0.7 + nx * w * 1.1, by + uy * ln * 0.7 + ny * w * 1.1),
                   tip, 8) +
            bezier(tip,
                   (bx + ux * ln * 0.7 - nx * w * 1.1, by + uy * ln * 0.7 - ny * w * 1.1),
                   (bx - nx * w, by - ny * w), 8))
    for sh in shapes:
        p.poly(sh, outline=INK, width=1.5)
    for i, sh in enumerate(shapes):
        p.poly(sh, fill=rgba(mix(hexc('ffffff'), hexc('a8c8e8'), i / 5)))
        p.poly(sh, outline=rgba(hexc('6d8fb4')), width=0.5)
    coverts = bone + bezier((14.2, 2.0), (8.0, 8.0), (2.2, 12.0), 12)
    p.poly(coverts, fill=rgba(hexc('dfeaf6')), outline=INK, width=1.0)
    p.line(bezier((3.0, 9.6), (6.4, 2.8), (13.0, 3.0), 12), fill=WHITE, width=0.8, caps=False)
    return p.result()


def sym_hit():
    """A sword, point up and to the right."""
    p = Pen(SYM, SYM, S)
    blade = [(4.6, 11.4), (13.6, 2.4), (16.2, 1.8), (15.6, 4.4), (6.6, 13.4)]
    p.poly(blade, fill=rgba(hexc('c9d3de')), outline=INK, width=1.0)
    p.line([(5.8, 12.2), (15.0, 3.0)], fill=rgba(hexc('ffffff')), width=0.8, caps=False)
    p.line([(2.6, 9.4), (8.6, 15.4)], fill=INK, width=2.8)
    p.line([(2.6, 9.4), (8.6, 15.4)], fill=rgba(hexc('e0b040')), width=1.4)
    p.line([(2.2, 15.8), (5.0, 13.0)], fill=INK, width=2.8)
    p.line([(2.2, 15.8), (5.0, 13.0)], fill=rgba(hexc('7a4a22')), width=1.4)
    p.circle(1.9, 16.1, 1.3, fill=rgba(hexc('e0b040')), outline=INK, width=0.6)
    return p.result()


def badge(color, glyph):
    """A round ability mark: dark rim, shaded disc, white glyph on top."""
    p = Pen(SYM, SYM, S)
    p.circle(9, 9, 8.6, fill=INK)
    p.radial(9, 9, 7.6, mix(color, (255, 255, 255), 0.45), color)
    glyph(p)
    return p.result()


def g_hammer(p):
    # crushing blow: a war hammer
    p.line([(5.0, 14.0), (11.0, 8.0)], fill=WHITE, width=1.7)
    p.poly([(8.2, 4.2), (12.0, 2.4), (15.4, 5.8), (13.6, 9.6)], fill=WHITE)
    p.line([(10.2, 3.2), (14.6, 7.6)], fill=rgba(hexc('7a1016')), width=0.8, caps=False)


def g_charge(p):
    # onslaught: a double chevron
    for x in (4.6, 9.0):
        p.line([(x, 4.6), (x + 4.2, 9.0), (x, 13.4)], fill=WHITE, width=2.0)


def g_frost(p):
    # paralysis: a snowflake
    for k in range(3):
        a = math.pi / 3 * k + math.pi / 2
        dx, dy = math.cos(a) * 5.6, math.sin(a) * 5.6
        p.line([(9 - dx, 9 - dy), (9 + dx, 9 + dy)], fill=WHITE, width=1.3)
        for sgn in (1, -1):
            bx, by = 9 + sgn * dx * 0.62, 9 + sgn * dy * 0.62
            for t in (-1, 1):
                b = a + t * math.pi / 4 + (0 if sgn > 0 else math.pi)
                p.line([(bx, by), (bx + math.cos(b) * 1.8, by + math.sin(b) * 1.8)],
                       fill=WHITE, width=0.9)
    p.circle(9, 9, 1.2, fill=WHITE)


def g_spear(p):
    # long reach: a spear crossing the disc
    p.line([(3.6, 14.4), (11.6, 6.4)], fill=WHITE, width=1.4)
    p.poly([(10.2, 6.0), (15.2, 2.8), (12.0, 7.8)], fill=WHITE)
    p.line([(9.6, 5.4), (12.6, 8.4)], fill=WHITE, width=1.1)


def g_star(p):
    # magic: a five-pointed star with a spark
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi / 5 * i
        r = 5.8 if i % 2 == 0 else 2.4
        pts.append((9 + r * math.cos(a), 9.6 + r * math.sin(a)))
    p.poly(pts, fill=rgba(hexc('fff3a8')))
    p.circle(13.6, 4.2, 0.9, fill=WHITE)


def g_drop(p):
    # poison: a venom drop with a highlight
    pts = [(9, 3.0)]
    for i in range(25):
        a = math.pi * (-0.15 + 1.3 * i / 24)
        pts.append((9 + 4.2 * math.cos(a), 11.2 + 4.2 * math.sin(a)))
    p.poly(pts, fill=rgba(hexc('d8ff5a')))
    p.ellipse(7.6, 11.0, 1.0, 1.6, fill=WHITE)


def sym_regen():
    """Regeneration: a green cross with a young leaf sprouting at its corner."""
    p = Pen(SYM, SYM, S)
    x, y, a, b = 8.0, 10.0, 2.3, 6.6
    arm = [(x - a, y - b), (x + a, y - b), (x + a, y - a), (x + b, y - a),
           (x + b, y + a), (x + a, y + a), (x + a, y + b), (x - a, y + b),
           (x - a, y + a), (x - b, y + a), (x - b, y - a), (x - a, y - a)]
    p.poly(arm, fill=rgba(hexc('1f9a3a')), outline=INK, width=1.1)
    p.poly([(x - a + 1, y - b + 1), (x - a + 2.2, y - b + 1), (x - a + 2.2, y - a + 1.2),
            (x - b + 1, y - a + 1.2), (x - b + 1, y - a + 0.1), (x - a + 1, y - a + 0.1)],
           fill=rgba(hexc('6fdc8a')))
    leaf = bezier((11.6, 6.4), (12.0, 1.0), (17.2, 0.8), 10) + \
        bezier((17.2, 0.8), (17.4, 6.0), (11.6, 6.4), 10)
    p.poly(leaf, fill=rgba(hexc('b6ec5e')), outline=rgba(hexc('145c24')), width=0.8)
    p.line([(12.2, 5.8), (16.2, 1.8)], fill=rgba(hexc('145c24')), width=0.6, caps=False)
    return p.result()


# ---------------------------------------------------------------------------
# Icons of the detail lines (20 x 20)
# ---------------------------------------------------------------------------

HI = 20


def h_num():
    p = Pen(HI, HI, S)
    p.poly([(2, 3), (18, 3), (18, 17), (2, 17)], fill=INK)
    p.poly([(3, 4), (17, 4), (17, 16), (3, 16)], fill=rgba(hexc('8c2a1a')))
    p.poly([(3, 4), (17, 4), (17, 7), (3, 7)], fill=rgba(hexc('a8412c')))
    p.text(10.2, 10.4, '\u2116', 'DejaVuSans-Bold.ttf', 11.5, rgba(hexc('fff0c8')))
    return p.result()


def h_rar():
    """A cut gem seen from the side."""
    p = Pen(HI, HI, S)
    top, gl, gr, bot = 5.5, 1.6, 18.4, 18.0
    outline = [(5.2, 2.2), (14.8, 2.2), (gr, top), (10, bot), (gl, top)]
    p.poly(outline, fill=rgba(hexc('2a5fd0')), outline=INK, width=1.1)
    p.poly([(5.2, 2.2), (14.8, 2.2), (12.6, top), (7.4, top)], fill=rgba(hexc('a8d4ff')))
    p.poly([(gl, top), (7.4, top), (10, bot)], fill=rgba(hexc('4f8ff0')))
    p.poly([(12.6, top), (gr, top), (10, bot)], fill=rgba(hexc('1c3f98')))
    p.poly([(7.4, top), (12.6, top), (10, bot)], fill=rgba(hexc('3a78e6')))
    p.poly([(5.2, 2.2), (7.4, top), (gl, top)], fill=rgba(hexc('7ab4ff')))
    p.circle(8.0, 3.6, 0.8, fill=WHITE)
    return p.result()


def h_artist():
    """A brush with a drop of paint."""
    p = Pen(HI, HI, S)
    p.line([(17.6, 2.4), (9.6, 10.4)], fill=INK, width=3.2)
    p.line([(17.6, 2.4), (9.6, 10.4)], fill=rgba(hexc('b5773a')), width=1.8)
    p.poly([(8.0, 9.6), (10.4, 12.0), (9.2, 13.2), (6.8, 10.8)], fill=rgba(hexc('c0c6cc')),
           outline=INK, width=0.7)
    tip = [(6.9, 10.9), (9.1, 13.1), (5.0, 16.4), (2.0, 18.2), (3.4, 15.2)]
    p.poly(tip, fill=rgba(hexc('b0262a')), outline=INK, width=0.8)
    p.circle(13.8, 15.6, 2.0, fill=rgba(hexc('2f6fc0')), outline=INK, width=0.7)
    p.circle(13.2, 15.0, 0.6, fill=WHITE)
    return p.result()


def h_realm():
    """An orb split into the colours of four elements."""
    p = Pen(HI, HI, S)
    cx, cy, r = 10, 10, 8.2
    p.circle(cx, cy, r + 0.9, fill=INK)
    colours = ['d83a22', '2d7fd0', '3fa33a', 'e8c02a']
    for i, c in enumerate(colours):
        start = -90 + 90 * i
        x0, y0 = p.xy(cx - r, cy - r)
        x1, y1 = p.xy(cx + r, cy + r)
        p.d.pieslice([x0, y0, x1, y1], start, start + 90, fill=rgba(hexc(c)))
    p.line([(cx, cy - r), (cx, cy + r)], fill=INK, width=0.7, caps=False)
    p.line([(cx - r, cy), (cx + r, cy)], fill=INK, width=0.7, caps=False)
    shine = Pen(HI, HI, S)
    shine.ellipse(7.2, 6.2, 3.2, 2.0, fill=(255, 255, 255, 150))
    img = Image.alpha_composite(p.img, shine.img)
    p.img = img
    return p.result()


def h_set():
    """A closed book with a golden emblem."""
    p = Pen(HI, HI, S)
    p.poly([(4.0, 3.0), (17.0, 2.0), (17.0, 16.0), (4.0, 17.6)], fill=INK)
    p.poly([(4.6, 15.4), (16.4, 14.2), (16.4, 16.2), (4.6, 17.4)],
           fill=rgba(hexc('f4ead0')))
    p.poly([(3.0, 3.4), (15.6, 2.4), (15.6, 14.6), (3.0, 16.0)],
           fill=rgba(hexc('7d1f22')), outline=INK, width=0.9)
    p.poly([(3.0, 3.4), (5.0, 3.2), (5.0, 15.8), (3.0, 16.0)], fill=rgba(hexc('4e1214')))
    p.ellipse(10.4, 9.0, 2.6, 2.9, fill=rgba(hexc('e8c050')))
    p.ellipse(10.4, 9.0, 1.3, 1.5, fill=rgba(hexc('7d1f22')))
    p.line([(6.6, 4.8), (14.4, 4.2)], fill=rgba(hexc('e8c050')), width=0.6, caps=False)
    p.line([(6.6, 13.6), (14.4, 13.0)], fill=rgba(hexc('e8c050')), width=0.6, caps=False)
    return p.result()


def h_faq_banner():
    """A red ribbon with swallow-tailed ends and the words of the FAQ."""
    W, H, s = 300, 40, 4
    p = Pen(W, H, s)
    dark, red, light = hexc('5e0f12'), hexc('9e1f24'), hexc('c8403c')
    gold = hexc('e9c46a')
    # tails, behind the band
    for side in (-1, 1):
        x0 = 150 + side * 118
        xe = 150 + side * 148
        tail = [(x0, 12), (xe, 12), (xe - side * 9, 23), (xe, 34), (x0, 34)]
        p.poly(tail, fill=rgba(red), outline=rgba(dark), width=1.2)
        fold = [(x0, 30), (150 + side * 128, 34), (x0, 34)]
        p.poly(fold, fill=rgba(dark))
    # the band: vertical shading in a few steps
    band_top, band_bot = 4, 30
    x0, x1 = 150 - 128, 150 + 128
    for i in range(13):
        t = i / 12
        y0 = band_top + (band_bot - band_top) * i / 13
        y1 = band_top + (band_bot - band_top) * (i + 1) / 13 + 0.3
        c = mix(light, red, min(1, t * 1.5)) if t < 0.65 else mix(red, dark, (t - 0.65) / 0.35 * 0.8)
        p.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill=rgba(c))
    p.poly([(x0, band_top), (x1, band_top), (x1, band_bot), (x0, band_bot)],
           outline=rgba(dark), width=1.2)
    p.line([(x0 + 4, band_top + 3), (x1 - 4, band_top + 3)], fill=rgba(gold), width=0.8, caps=False)
    p.line([(x0 + 4, band_bot - 3), (x1 - 4, band_bot - 3)], fill=rgba(gold), width=0.8, caps=False)
    # little diamonds at the ends of the band
    for cx in (x0 + 12, x1 - 12):
        p.poly([(cx, 11), (cx + 4, 17), (cx, 23), (cx - 4, 17)], fill=rgba(gold),
               outline=rgba(dark), width=0.6)
    # words: a dark shadow, then gold-cream letters
    words = '\u0427\u0430\u0441\u0442\u044b\u0435 \u0432\u043e\u043f\u0440\u043e\u0441\u044b'
    p.text(150.8, 18.2, words, 'DejaVuSerif-Bold.ttf', 17, rgba(hexc('3a0608')))
    p.text(150, 17.2, words, 'DejaVuSerif-Bold.ttf', 17, rgba(hexc('fff1c6')))
    return p.result()


SYMBOLS = {
    'sym-gld.gif': lambda: coin((hexc('7a5410'), hexc('d9a520'), hexc('fff0a0'))),
    'sym-sil.gif': lambda: coin((hexc('4c535c'), hexc('a9b2bd'), hexc('ffffff'))),
    'sym-lif.gif': sym_life,
    'sym-mov.gif': sym_moves,
    'sym-fly.gif': sym_fly,
    'sym-hit.gif': sym_hit,
    'sym-cro.gif': lambda: badge(hexc('b3202a'), g_hammer),
    'sym-nap.gif': lambda: badge(hexc('e07010'), g_charge),
    'sym-par.gif': lambda: badge(hexc('2696d0'), g_frost),
    'sym-lng.gif': lambda: badge(hexc('2c3f90'), g_spear),
    'sym-mag.gif': lambda: badge(hexc('7a2aa8'), g_star),
    'sym-poi.gif': lambda: badge(hexc('3c6410'), g_drop),
    'sym-reg.gif': sym_regen,
    'h-num.gif': h_num,
    'h-rar.gif': h_rar,
    'h-artist.gif': h_artist,
    'h-realm.gif': h_realm,
    'h-set.gif': h_set,
    'h-faq.gif': h_faq_banner,
}


def make_symbols():
    for name, draw in SYMBOLS.items():
        save_gif(draw(), os.path.join(HTML, name))


# CARDS_START

def main():
    make_symbols()


if __name__ == '__main__':
    main()
