#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws every picture that the card pages show.

Run by hand from the repository root:

    /usr/bin/python3 scripts/make-pictures.py

and commit what it writes into app/HTML/:

  * sym-*.gif   inline symbols of the card parameters and abilities;
  * h-*.gif     icons of the card detail lines and the FAQ banner;
  * img/*.gif   one picture per distinct Cards.image of the sample database
                (built in memory from db/*.sql); pictures that no card uses
                any more are removed.  Options: -v lists every card with
                the kind of picture it got.

It needs Debian's python3-pil and fonts-dejavu-core.

Everything is drawn here, procedurally, with fixed seeds: two runs give the
same bytes.

Small pictures are drawn at several times their size and reduced with a box
filter, which gives clean anti-aliased edges.  GIF has one-bit transparency,
so soft edges are flattened onto the parchment colour of style.css (PAGE_BG)
and only the clearly empty pixels are left transparent.
"""

import math
import os
import random
import re
import sqlite3
import sys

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


# ---------------------------------------------------------------------------
# Card pictures (200 x 280)
# ---------------------------------------------------------------------------
#
# A card picture is a metal frame (gold for gold cards, silver for silver
# ones) around a painted window and a parchment plate with the card name.
# The window shows one of three kinds of scene, all coloured by the card's
# element:
#   * a creature: a dark figure against a glowing sky and a large sun or
#     moon, its kind guessed from the words of the name (wolf, dragon,
#     mage...) and otherwise from the card's attributes;
#   * a terrain card: a landscape in colour (forest, mountains, swamp...);
#   * an artefact card: the object itself, in metal, before a sunburst.
# Each card's random choices come from a generator seeded by its index.

CARD_W, CARD_H = 200, 280
ART_X, ART_Y, ART_W, ART_H = 12, 12, 176, 212     # the painted window
PLATE = (12, 230, 188, 268)                        # the name plate
CS = 3                                             # supersampling of the art
GROUND = 190                                       # where figures stand


class Look:
    """Colours of one element."""

    def __init__(self, sky, disc, hills, ground, sil, glow, gem, motes, kind):
        self.sky = [hexc(c) for c in sky]          # four stops, top to horizon
        self.disc, self.hills = hexc(disc), hexc(hills)
        self.ground, self.sil = hexc(ground), hexc(sil)
        self.glow, self.gem = hexc(glow), hexc(gem)
        self.motes, self.kind = hexc(motes), kind

    def sky_at(self, t):
        """Sky colour at height t (0 = top of the window, 1 = horizon)."""
        t = min(max(t, 0.0), 1.0) * (len(self.sky) - 1)
        i = min(int(t), len(self.sky) - 2)
        return mix(self.sky[i], self.sky[i + 1], t - i)


# Element looks, found by the stem of the element name (lower case).
LOOKS = [
    (('огон', 'огн', 'плам', 'пожар', 'жар'),
     Look(('2a0a12', '7a1c1c', 'd0521e', 'f8b048'), 'fff0b0', '6a2414', '240806',
          '1a0504', 'ffb040', 'e0401c', 'ffd070', 'fire')),
    (('вод', 'волн', 'мор', 'океан', 'лёд', 'лед', 'льд', 'рек'),
     Look(('06183a', '123f76', '2f7cb4', '9cd4ea'), 'f4fcff', '24557e', '0a1c30',
          '061222', 'a8e6ff', '2a7fd6', 'e4f8ff', 'water')),
    (('земл', 'лес', 'чащ', 'природ', 'жизн', 'зелен'),
     Look(('0e2818', '285a2c', '7aa23c', 'e4dc90'), 'fff8cc', '32602a', '10220e',
          '0a1608', 'f2f8a8', '3aa040', 'e8ffb0', 'earth')),
    (('воздух', 'неб', 'ветр', 'ветер', 'гроз', 'бур'),
     Look(('1a2a5a', '3c5c9c', '94aed4', 'f4e4b4'), 'ffffff', '5c709c', '1e2840',
          '111830', 'fffbe0', 'e8c02a', 'ffffff', 'air')),
    (('тьм', 'мрак', 'сумрак', 'смерт', 'хаос', 'тен', 'ноч', 'нав'),
     Look(('0a0614', '2a1242', '5e2a7a', 'b474b8'), 'ece0ff', '3a2050', '0e0818',
          '07040c', 'c8a0ff', '8a3ac0', 'e0c8ff', 'dark')),
    (('свет', 'солн', 'поряд', 'свят', 'яв'),
     Look(('3a3a6a', '8a7aa0', 'e8c478', 'fff4d4'), 'ffffff', '9a8060', '3a2c1c',
          '2a1e10', 'fff8d0', 'f0d060', 'fffbe8', 'light')),
    (('гор', 'камн', 'камен', 'скал'),
     Look(('1e1c30', '4e3e58', 'b27a58', 'f0c890'), 'fff0d0', '5a4450', '201a1a',
          '140f10', 'ffd8a0', 'a0704a', 'ffe8c8', 'stone')),
    (('степ', 'пол', 'пустын', 'пес'),
     Look(('2c3a6a', '6a78a0', 'd8b070', 'f8e0a0'), 'fffae0', '8a6a3a', '3a2a14',
          '22170a', 'fff0b0', 'd89a30', 'fff4c8', 'steppe')),
    (('болот', 'топ', 'трясин'),
     Look(('10201c', '2c4436', '6a7a4a', 'c8c488'), 'f0f4d0', '34462e', '121c10',
          '0a100a', 'd8f0a0', '6a8a2a', 'd8f0a0', 'swamp')),
]
NEUTRAL = Look(('20242c', '4a5060', '9a9aa0', 'e4dccc'), 'ffffff', '585c64', '1c1e22',
               '111214', 'f4f0e4', '9aa0a8', 'ffffff', 'neutral')


def look_for(elem_index, elem_name):
    name = (elem_name or '').lower()
    for stems, look in LOOKS:
        if has(name, *stems):
            return look
    if has(name, 'нейтр') or not name:
        return NEUTRAL
    # an element we do not know: pick a look by its index, always the same
    return LOOKS[elem_index % len(LOOKS)][1]


def has(text, *stems):
    """Whether a word of text begins with one of the stems (a stem with a
    space in it is matched against the words in a row)."""
    words = re.findall(r'[а-яёa-z]+', text.lower())
    joined = ' ' + ' '.join(words)
    for s in stems:
        if ' ' in s.strip():
            if ' ' + s.strip() in joined:
                return True
        elif any(w.startswith(s.strip()) for w in words):
            return True
    return False


# --- backgrounds ---------------------------------------------------------------

def ridge(rng, y, amp, rough=0.55, n=64, w=ART_W):
    """A jagged horizon by midpoint displacement: n+1 points across."""
    h = [0.0] * (n + 1)
    h[0], h[n] = rng.uniform(-1, 1), rng.uniform(-1, 1)
    step, scale = n, 1.0
    while step > 1:
        half = step // 2
        for i in range(half, n, step):
            h[i] = (h[i - half] + h[i + half]) / 2 + rng.uniform(-1, 1) * scale
        step, scale = half, scale * rough
    return [(w * i / n, y + amp * h[i]) for i in range(n + 1)]


def fill_below(p, line, color, bottom=ART_H + 2):
    p.poly([(-2, bottom)] + line + [(ART_W + 2, bottom)], fill=rgba(color))


def sky(p, look, horizon=GROUND - 20, bands=14):
    """The sky in flat bands, a painted look that also keeps GIFs small."""
    for i in range(bands):
        y0 = horizon * i / bands
        y1 = horizon * (i + 1) / bands + 0.5
        c = look.sky_at((i + 0.5) / bands)
        p.poly([(-2, y0 - 0.5), (ART_W + 2, y0 - 0.5), (ART_W + 2, y1), (-2, y1)],
               fill=rgba(c))
    p.poly([(-2, horizon), (ART_W + 2, horizon), (ART_W + 2, ART_H + 2), (-2, ART_H + 2)],
           fill=rgba(look.sky[-1]))


def sun(p, look, cx, cy, r, rings=3):
    """A sun or moon with soft rings of light around it."""
    for i in range(rings, 0, -1):
        rr = r * (1 + 0.28 * i)
        c = mix(look.disc, look.sky_at(cy / (GROUND - 20)), 0.35 + 0.17 * i)
        p.circle(cx, cy, rr, fill=rgba(c))
    p.circle(cx, cy, r, fill=rgba(look.disc))


def motes(p, rng, look, n=18, top=10, bottom=GROUND - 10):
    """Small things in the air, after the element: embers, bubbles..."""
    c = rgba(look.motes)
    for _ in range(n):
        x, y = rng.uniform(6, ART_W - 6), rng.uniform(top, bottom)
        k = look.kind
        if k == 'fire':
            s = rng.uniform(0.8, 1.8)
            p.poly([(x, y - s * 1.8), (x + s, y), (x, y + s * 1.8), (x - s, y)], fill=c)
        elif k == 'water':
            p.circle(x, y, rng.uniform(1.0, 2.4), outline=c, width=0.6)
        elif k in ('earth', 'swamp'):
            a = rng.uniform(0, math.pi)
            ux, uy = math.cos(a) * 2.2, math.sin(a) * 2.2
            p.poly([(x - ux, y - uy), (x - uy * 0.5, y + ux * 0.5), (x + ux, y + uy),
                    (x + uy * 0.5, y - ux * 0.5)], fill=c)
        elif k == 'air':
            ln = rng.uniform(8, 18)
            p.line(bezier((x, y), (x + ln / 2, y - 3), (x + ln, y), 8), fill=c,
                   width=0.8, caps=False)
        elif k in ('dark', 'neutral', 'stone'):
            if y < 90:
                s = rng.uniform(0.6, 1.6)
                p.poly([(x, y - s * 2), (x + s * 0.5, y), (x, y + s * 2), (x - s * 0.5, y)], fill=c)
                p.poly([(x - s * 2, y), (x, y - s * 0.5), (x + s * 2, y), (x, y + s * 0.5)], fill=c)
        else:
            p.circle(x, y, rng.uniform(0.6, 1.4), fill=c)


# --- creatures ---------------------------------------------------------------------
#
# Figures are drawn as white on a mask ('L' pen) in window units; points
# that should shine (eyes, orbs) go to `lights` as (x, y, r, kind) in the
# coordinates of the hi-res canvas.

class Figure:
    def __init__(self, rng, flip):
        self.m = Pen(ART_W, ART_H, CS, mode='L', bg=0)
        self.m.flip = 88 if flip else None
        self.rng = rng
        self.lights = []
        self.pale = False          # ghosts and elementals are drawn light

    def light(self, x, y, r, kind='eye'):
        X, Y = self.m.xy(x, y)
        self.lights.append((X, Y, r * CS, kind))


F = 255   # mask fill


def humanoid(f, opts):
    """A standing figure: warrior, archer, mage, dwarf...  opts choose the gear."""
    m, rng = f.m, f.rng
    H = opts.get('height', rng.uniform(128, 146))
    bulk = opts.get('bulk', rng.uniform(0.95, 1.15))
    cx, g = 88 + rng.uniform(-6, 6), GROUND
    hr = H * opts.get('head', 0.068)
    yh = g - H + hr
    ysh = yh + hr + H * 0.07
    yhip = g - H * 0.46
    sw, hw = H * 0.145 * bulk, H * 0.085 * bulk
    robe = opts.get('robe', False)
    # cape behind everything
    if opts.get('cape') and not robe:
        # blown to the left, behind the legs, down to the shins
        fl = rng.uniform(6, 16)
        yb = g - H * 0.14
        bottom = bezier((cx + sw * 0.9, yb), (cx - sw * 0.4, yb + 6), (cx - sw * 1.5 - fl, yb - 10), 10)
        m.poly([(cx - sw * 0.9, ysh), (cx + sw * 0.9, ysh)] + bottom, fill=F)
    if robe:
        hem = []
        for i in range(9):
            t = i / 8
            hem.append((cx + sw * 1.45 - t * sw * 2.9, g + (1.5 if i % 2 else -1.5)))
        m.poly([(cx - sw * 0.85, ysh), (cx + sw * 0.85, ysh)] + hem, fill=F)
        sleeve = True
    else:
        stance = H * rng.uniform(0.07, 0.14)
        for side in (-1, 1):
            knee = (cx + side * (hw * 0.6 + stance * 0.55), (yhip + g) / 2)
            foot = (cx + side * (hw * 0.4 + stance), g - 2.5)
            m.limb((cx + side * hw * 0.55, yhip), knee, foot, H * 0.085, H * 0.06, F)
            m.ellipse(foot[0] + side * 2.5, g - 2.2, H * 0.05, H * 0.025, fill=F)
        m.poly([(cx - sw, ysh), (cx + sw, ysh), (cx + hw * 1.1, yhip + 3),
                (cx - hw * 1.1, yhip + 3)], fill=F)
        # tunic skirt
        m.poly([(cx - hw * 1.1, yhip - 4), (cx + hw * 1.1, yhip - 4),
                (cx + hw * 1.6, yhip + H * 0.13), (cx - hw * 1.6, yhip + H * 0.13)], fill=F)
        sleeve = False
    # shoulders, neck and head
    for side in (-1, 1):
        m.circle(cx + side * sw * 0.92, ysh + 2.5, H * (0.052 if not robe else 0.045) * bulk, fill=F)
    m.poly([(cx - hr * 0.45, yh), (cx + hr * 0.45, yh), (cx + hr * 0.5, ysh + 2),
            (cx - hr * 0.5, ysh + 2)], fill=F)
    m.circle(cx, yh, hr, fill=F)
    if opts.get('hair'):
        m.poly([(cx - hr * 1.1, yh - hr * 0.3), (cx - hr * 0.6, yh - hr * 1.1), (cx + hr * 0.8, yh - hr * 1.05),
                (cx + hr * 1.3, yh), (cx + hr * 1.6, yh + hr * 3.6), (cx + hr * 0.2, yh + hr * 3.0),
                (cx - hr * 1.3, yh + hr * 3.4)], fill=F)
    if opts.get('beard'):
        m.poly([(cx - hr * 0.95, yh + hr * 0.1), (cx + hr * 0.95, yh + hr * 0.1),
                (cx + hr * 0.2, yh + hr * 2.8), (cx - hr * 0.2, yh + hr * 2.8)], fill=F)
    if opts.get('ears'):
        for side in (-1, 1):
            m.poly([(cx + side * hr * 0.7, yh - hr * 0.2), (cx + side * hr * 2.4, yh - hr * 1.0),
                    (cx + side * hr * 0.8, yh + hr * 0.4)], fill=F)
    helm = opts.get('helm', 'none')
    if helm == 'spike':
        # a round helm with a short spike and cheek guards
        m.ellipse(cx, yh - hr * 0.15, hr * 1.2, hr * 1.1, fill=F)
        m.poly([(cx - hr * 0.35, yh - hr * 1.0), (cx, yh - hr * 2.1), (cx + hr * 0.35, yh - hr * 1.0)],
               fill=F)
        m.poly([(cx - hr * 1.25, yh - hr * 0.2), (cx + hr * 1.25, yh - hr * 0.2),
                (cx + hr * 1.15, yh + hr * 1.0), (cx - hr * 1.15, yh + hr * 1.0)], fill=F)
    elif helm == 'horns':
        for side in (-1, 1):
            m.limb((cx + side * hr * 0.7, yh - hr * 0.5), (cx + side * hr * 2.4, yh - hr * 0.8),
                   (cx + side * hr * 2.2, yh - hr * 2.6), hr * 0.55, hr * 0.12, F)
    elif helm == 'plume':
        m.limb((cx, yh - hr * 0.8), (cx - hr * 1.2, yh - hr * 3.0), (cx - hr * 3.2, yh - hr * 1.6),
               hr * 0.7, hr * 0.3, F)
    elif helm == 'crown':
        pts = [(cx - hr * 1.0, yh - hr * 0.5)]
        for i in range(5):
            x = cx - hr + hr * 0.5 * i
            pts += [(x, yh - hr * (1.8 if i % 2 == 0 else 1.2))]
        pts += [(cx + hr * 1.0, yh - hr * 0.5)]
        m.poly(pts, fill=F)
    elif helm == 'hood':
        m.poly([(cx - hr * 1.3, yh + hr * 0.9), (cx - hr * 1.2, yh - hr * 0.6),
                (cx + hr * 0.6, yh - hr * 2.8), (cx + hr * 1.3, yh - hr * 0.2),
                (cx + hr * 1.3, yh + hr * 0.9)], fill=F)
    elif helm == 'hat':
        m.ellipse(cx, yh - hr * 0.7, hr * 2.4, hr * 0.45, fill=F)
        m.poly([(cx - hr * 1.1, yh - hr * 0.7), (cx + hr * 1.1, yh - hr * 0.7),
                (cx + hr * 0.6, yh - hr * 2.8), (cx + hr * 2.4, yh - hr * 3.6),
                (cx + hr * 0.1, yh - hr * 3.1)], fill=F)
    f.light(cx - hr * 0.35, yh - hr * 0.05, hr * 0.14)
    f.light(cx + hr * 0.35, yh - hr * 0.05, hr * 0.14)
    aw = H * 0.06 * (1.35 if sleeve else 1.0)
    # the arm that holds the weapon, on the right
    weapon = opts.get('weapon', 'sword')
    shx, shy = cx + sw * 0.95, ysh + 3
    if weapon == 'torch':
        hx, hy = shx + H * 0.1, ysh - H * 0.2
        m.limb((shx, shy), (shx + H * 0.14, ysh + H * 0.02), (hx, hy), aw, aw * 0.8, F)
        m.line([(hx - H * 0.01, hy + H * 0.04), (hx + H * 0.02, hy - H * 0.12)], F, H * 0.03)
        f.light(hx + H * 0.025, hy - H * 0.17, H * 0.05, 'flame')
    elif weapon == 'hammer':
        hx, hy = shx + H * 0.13, ysh - H * 0.16
        m.limb((shx, shy), (shx + H * 0.15, ysh + H * 0.04), (hx, hy), aw, aw * 0.8, F)
        m.line([(hx - H * 0.02, hy + H * 0.06), (hx + H * 0.06, hy - H * 0.3)], F, H * 0.026)
        top = (hx + H * 0.06, hy - H * 0.3)
        m.poly(turn([(top[0] - H * 0.12, top[1] - H * 0.06), (top[0] + H * 0.1, top[1] - H * 0.06),
                     (top[0] + H * 0.1, top[1] + H * 0.06), (top[0] - H * 0.12, top[1] + H * 0.06)],
                    top[0], top[1], 14), fill=F)
    elif weapon == 'club':
        hx, hy = shx + H * 0.1, ysh + H * 0.28
        m.limb((shx, shy), (shx + H * 0.1, ysh + H * 0.12), (hx, hy), aw * 1.2, aw, F)
        m.tube([(hx - H * 0.02, hy + H * 0.04), (hx + H * 0.1, hy - H * 0.3)], H * 0.03, H * 0.08, F)
    elif weapon in ('sword', 'axe', 'mace'):
        hx, hy = shx + H * 0.13, ysh - H * 0.16
        m.limb((shx, shy), (shx + H * 0.15, ysh + H * 0.04), (hx, hy), aw, aw * 0.8, F)
        a = math.radians(rng.uniform(-30, -10))
        ux, uy = math.sin(a), -math.cos(a)
        ln = H * (0.42 if weapon == 'sword' else 0.34)
        tip = (hx + ux * ln, hy + uy * ln)
        if weapon == 'sword':
            m.tube([(hx, hy), tip], H * 0.035, H * 0.012, F)
            m.line([(hx - uy * H * 0.07, hy + ux * H * 0.07 + uy * 4),
                    (hx + uy * H * 0.07, hy - ux * H * 0.07 + uy * 4)], F, H * 0.022)
        else:
            m.line([(hx - ux * 8, hy - uy * 8), tip], F, H * 0.022)
            if weapon == 'axe':
                bx, by = hx + ux * ln * 0.85, hy + uy * ln * 0.85
                m.poly([(bx, by), (bx + uy * -H * 0.16 + ux * H * 0.08, by + ux * H * 0.16 + uy * H * 0.08),
                        (bx + uy * -H * 0.15 - ux * H * 0.1, by + ux * H * 0.15 - uy * H * 0.1),
                        (bx - ux * 4, by - uy * 4)], fill=F)
            else:
                m.circle(tip[0], tip[1], H * 0.05, fill=F)
                for k in range(6):
                    b = k * math.pi / 3
                    m.poly([(tip[0] + math.cos(b) * H * 0.045, tip[1] + math.sin(b) * H * 0.045),
                            (tip[0] + math.cos(b + 0.3) * H * 0.085, tip[1] + math.sin(b + 0.3) * H * 0.085),
                            (tip[0] + math.cos(b + 0.6) * H * 0.045, tip[1] + math.sin(b + 0.6) * H * 0.045)],
                           fill=F)
    elif weapon == 'spear':
        hx, hy = shx + H * 0.14, ysh + H * 0.12
        m.limb((shx, shy), (shx + H * 0.06, ysh + H * 0.14), (hx, hy), aw, aw * 0.8, F)
        top = hy - H * 0.62
        m.line([(hx, g - 2), (hx, top)], F, H * 0.02)
        m.poly([(hx, top - H * 0.12), (hx + H * 0.03, top), (hx, top + H * 0.03),
                (hx - H * 0.03, top)], fill=F)
    elif weapon == 'staff':
        hx, hy = shx + H * 0.16, ysh + H * 0.08
        m.limb((shx, shy), (shx + H * 0.05, ysh + H * 0.14), (hx, hy), aw, aw * 0.8, F)
        top = yh - H * 0.16
        m.line([(hx - 2, g - 1), (hx, top)], F, H * 0.024)
        m.line([(hx, top), (hx - H * 0.04, top - H * 0.05), (hx - H * 0.01, top - H * 0.1)],
               F, H * 0.018)
        f.light(hx - H * 0.015, top - H * 0.055, H * 0.045, 'orb')
    elif weapon == 'bow':
        hx, hy = shx + H * 0.24, ysh + H * 0.02
        m.limb((shx, shy), (shx + H * 0.12, ysh + H * 0.02), (hx, hy), aw, aw * 0.8, F)
        bow = bezier((hx - H * 0.06, hy - H * 0.3), (hx + H * 0.16, hy), (hx - H * 0.06, hy + H * 0.3), 16)
        m.line(bow, F, H * 0.022)
        m.line([bow[0], (cx + sw * 0.3, hy), bow[-1]], F, H * 0.006, caps=False)
        m.line([(cx + sw * 0.3, hy), (hx + H * 0.1, hy)], F, H * 0.01, caps=False)
    # the other arm: shield, raised hand or a hand on the hip
    other = opts.get('shield', 'none')
    shx = cx - sw * 0.95
    if other == 'round':
        hx, hy = shx - H * 0.06, ysh + H * 0.17
        m.limb((shx, shy), (shx - H * 0.08, ysh + H * 0.1), (hx, hy), aw, aw * 0.8, F)
        m.circle(hx - 2, hy, H * 0.15, fill=F)
    elif other == 'kite':
        hx, hy = shx - H * 0.06, ysh + H * 0.17
        m.limb((shx, shy), (shx - H * 0.08, ysh + H * 0.1), (hx, hy), aw, aw * 0.8, F)
        m.poly([(hx - H * 0.13, hy - H * 0.15), (hx + H * 0.1, hy - H * 0.15),
                (hx + H * 0.09, hy + H * 0.05), (hx - H * 0.02, hy + H * 0.26),
                (hx - H * 0.13, hy + H * 0.05)], fill=F)
    elif other == 'orb':
        hx, hy = shx - H * 0.16, ysh + H * 0.1
        m.limb((shx, shy), (shx - H * 0.06, ysh + H * 0.14), (hx, hy), aw, aw * 0.7, F)
        f.light(hx - 2, hy - H * 0.05, H * 0.055, 'orb')
    elif other == 'raise':
        hx, hy = shx - H * 0.16, ysh - H * 0.2
        m.limb((shx, shy), (shx - H * 0.16, ysh - H * 0.01), (hx, hy), aw, aw * 0.7, F)
        for k in range(4):
            b = math.radians(-150 + 30 * k)
            m.line([(hx, hy), (hx + math.cos(b) * H * 0.05, hy + math.sin(b) * H * 0.05)], F, H * 0.014)
        f.light(hx - 2, hy - H * 0.08, H * 0.05, 'orb')
    else:
        hx, hy = shx - H * 0.05, yhip + H * 0.04
        m.limb((shx, shy), (shx - H * 0.09, ysh + H * 0.15), (hx, hy), aw, aw * 0.8, F)
    return (cx, yh)


# Body plans of four-legged animals, as fractions of the body length L:
# leg height, body depth, neck angle (degrees above the horizontal), neck
# length, head radius, snout length and tip width (of the head radius),
# ears (height, 'round' or pointed), tail.
BEASTS = {
    'wolf':  dict(L=104, leg=0.40, ry=0.12, neck=38, nl=0.20, hr=0.080, sn=0.14, sw=0.55, ear=1.5, tail='bushy'),
    'beast': dict(L=108, leg=0.38, ry=0.14, neck=30, nl=0.18, hr=0.090, sn=0.12, sw=0.65, ear=1.2, tail='bushy'),
    'bear':  dict(L=118, leg=0.27, ry=0.20, neck=8, nl=0.13, hr=0.12, sn=0.11, sw=0.70, ear='round', tail='stub'),
    'boar':  dict(L=108, leg=0.24, ry=0.18, neck=-2, nl=0.12, hr=0.105, sn=0.13, sw=0.80, ear=0.9, tail='thin'),
    'deer':  dict(L=100, leg=0.52, ry=0.13, neck=62, nl=0.30, hr=0.072, sn=0.12, sw=0.55, ear=1.0, tail='stub'),
    'horse': dict(L=114, leg=0.50, ry=0.15, neck=56, nl=0.32, hr=0.078, sn=0.18, sw=0.75, ear=1.0, tail='hair'),
    'cat':   dict(L=114, leg=0.34, ry=0.12, neck=26, nl=0.14, hr=0.085, sn=0.05, sw=0.80, ear='round', tail='long'),
}


def beast(f, kind, maned=None):
    """A four-legged animal seen from the side, facing left."""
    m, rng = f.m, f.rng
    b = BEASTS.get(kind, BEASTS['beast'])
    L = b['L'] * rng.uniform(0.94, 1.04)
    leg, ry, hr = b['leg'] * L, b['ry'] * L, b['hr'] * L
    cx = 94 + rng.uniform(-3, 3)
    cy = GROUND - leg - ry * 0.9
    shx, hipx = cx - L * 0.30, cx + L * 0.30
    lift = rng.random() < 0.45 and kind not in ('bear', 'boar')

    def front(x, raised):
        top = (x, cy + ry * 0.2)
        if raised:
            elbow = (x - L * 0.06, cy + ry + leg * 0.2)
            paw = (x - L * 0.16, cy + ry + leg * 0.35)
        else:
            elbow = (x + L * 0.02, cy + ry + leg * 0.25)
            paw = (x - L * 0.02, GROUND - 2)
        m.tube([top, elbow], ry * 0.95, L * 0.06, F)
        m.tube([elbow, paw], L * 0.055, L * 0.04, F)
        if not raised:
            m.ellipse(paw[0] - L * 0.02, GROUND - 2, L * 0.045, L * 0.022, fill=F)

    def hind(x):
        top = (x, cy)
        knee = (x - L * 0.05, cy + ry + leg * 0.12)
        hock = (x + L * 0.08, cy + ry + leg * 0.6)
        paw = (x + L * 0.03, GROUND - 2)
        m.tube([top, knee], ry * 1.35, L * 0.07, F)
        m.tube([knee, hock], L * 0.065, L * 0.045, F)
        m.tube([hock, paw], L * 0.045, L * 0.04, F)
        m.ellipse(paw[0] - L * 0.02, GROUND - 2, L * 0.045, L * 0.022, fill=F)

    # far legs, a little apart from the near ones
    front(shx + L * 0.07, lift)
    hind(hipx + L * 0.06)
    # body: chest, belly and rump; the waist tucks up
    m.ellipse(shx + L * 0.06, cy, L * 0.24, ry * 1.05, fill=F)
    m.ellipse(cx, cy - ry * 0.12, L * 0.3, ry * 0.82, fill=F)
    m.ellipse(hipx - L * 0.04, cy - ry * 0.05, L * 0.2, ry * 0.95, fill=F)
    if kind == 'bear':
        m.ellipse(shx + L * 0.1, cy - ry * 0.45, L * 0.2, ry * 0.8, fill=F)     # shoulder hump
    front(shx - L * 0.02, False)
    hind(hipx)
    # neck and head
    ang = b['neck'] + rng.uniform(-6, 6)
    howl = kind == 'wolf' and rng.random() < 0.4
    if howl:
        ang += 18
    a = math.radians(ang)
    nb = (shx - L * 0.04, cy - ry * 0.35)
    hx = nb[0] - math.cos(a) * b['nl'] * L
    hy = nb[1] - math.sin(a) * b['nl'] * L
    m.tube([nb, (hx, hy)], ry * 1.5, hr * 1.5, F)
    m.circle(hx, hy, hr, fill=F)
    sd = math.radians(-62 if howl else 14 + (22 if kind == 'horse' else 0))
    sx, sy = hx - math.cos(sd) * b['sn'] * L, hy + math.sin(sd) * b['sn'] * L
    m.tube([(hx, hy), (sx, sy)], hr * 1.6, hr * 2 * b['sw'] * 0.75, F)
    if kind == 'wolf' or kind == 'beast':
        # an open jaw under the snout
        m.tube([(hx, hy + hr * 0.4), (sx + hr * 0.3, sy + hr * 0.7)], hr * 0.6, hr * 0.3, F)
    f.light(hx - hr * 0.35, hy - hr * 0.3, hr * 0.2)
    ear = b['ear']
    if ear == 'round':
        m.circle(hx + hr * 0.45, hy - hr * 0.85, hr * 0.38, fill=F)
    else:
        for d in (0, hr * 0.5):
            m.poly([(hx + d - hr * 0.3, hy - hr * 0.6), (hx + d + hr * 0.35, hy - hr * (0.6 + ear)),
                    (hx + d + hr * 0.85, hy - hr * 0.2)], fill=F)
    if kind == 'boar':
        m.limb((sx + hr * 0.3, sy + hr * 0.3), (sx - hr * 0.2, sy), (sx + hr * 0.2, sy - hr * 0.8),
               hr * 0.32, hr * 0.1, F)
        for i in range(8):      # bristles along the back
            x = shx - L * 0.05 + i * L * 0.07
            y = cy - ry * (1.05 if i < 4 else 0.9)
            m.poly([(x - 3, y + 3), (x + 1, y - ry * 0.45), (x + 3, y + 3)], fill=F)
    if kind == 'deer':
        for d in (0, 5):
            bx, by = hx + d, hy - hr * 0.7
            beam = [(bx, by), (bx + L * 0.06, by - L * 0.16), (bx + L * 0.16, by - L * 0.3)]
            m.line(beam, F, 2.4)
            for t, (px, py) in enumerate(beam[1:] + [((beam[1][0] + beam[2][0]) / 2, (beam[1][1] + beam[2][1]) / 2)]):
                m.line([(px, py), (px - L * 0.05, py - L * 0.1)], F, 2.0)
    if kind == 'horse' or maned:
        # a mane along the neck
        pts = []
        for i in range(8):
            t = i / 7
            x = hx + (nb[0] + L * 0.06 - hx) * t
            y = hy - hr * 0.5 + (nb[1] - ry * 0.6 - hy + hr * 0.5) * t
            pts += [(x + 2, y - 2), (x + 7, y + (4 if i % 2 else -5))]
        m.poly(pts + [(nb[0] + L * 0.06, nb[1]), (hx + hr, hy)], fill=F)
        if kind == 'cat':
            m.circle(hx + hr * 0.5, hy + hr * 0.3, hr * 1.55, fill=F)
    # tail
    tx, ty = hipx + L * 0.17, cy - ry * 0.55
    tail = b['tail']
    if tail == 'bushy':
        m.limb((tx, ty), (tx + L * 0.22, ty + L * 0.04), (tx + L * 0.26, ty + L * 0.28), L * 0.05, L * 0.08, F)
    elif tail == 'long':
        m.limb((tx, ty), (tx + L * 0.34, ty + L * 0.22), (tx + L * 0.3, ty - L * 0.2), L * 0.05, L * 0.04, F)
    elif tail == 'hair':
        m.limb((tx, ty), (tx + L * 0.16, ty + L * 0.08), (tx + L * 0.14, ty + L * 0.44), L * 0.07, L * 0.1, F)
    elif tail == 'thin':
        m.line([(tx, ty), (tx + L * 0.08, ty + L * 0.02), (tx + L * 0.06, ty + L * 0.1)], F, 2)
    else:
        m.limb((tx - 2, ty), (tx + L * 0.05, ty - L * 0.01), (tx + L * 0.08, ty + L * 0.04), L * 0.06, L * 0.03, F)
    return (hx, hy)


def dragon(f, wings=True, heads=1):
    m, rng = f.m, f.rng
    cx, cy = 100 + rng.uniform(-4, 4), 148
    # far wing, behind the body
    def wing(sx, sy, ex, ey, tx, ty, fingers):
        m.line([(sx, sy), (ex, ey), (tx, ty)], F, 4.2)
        edge = [(tx, ty)]
        prev = (tx, ty)
        for fx, fy in fingers:
            m.line([(ex, ey), (fx, fy)], F, 2.4)
            mx, my = (prev[0] + fx) / 2, (prev[1] + fy) / 2
            vx, vy = ex - mx, ey - my
            edge += bezier(prev, (mx + vx * 0.22, my + vy * 0.22), (fx, fy), 8)[1:]
            prev = (fx, fy)
        edge += bezier(prev, ((prev[0] + sx) / 2 + 6, (prev[1] + sy) / 2 - 6), (sx, sy), 8)[1:]
        m.poly([(sx, sy), (ex, ey)] + edge, fill=F)
    if wings:
        wing(cx - 14, cy - 22, cx - 40, cy - 78, cx - 80, cy - 118,
             [(cx - 86, cy - 70), (cx - 70, cy - 40), (cx - 44, cy - 26)])
    # tail
    tail = bezier((cx + 26, cy + 6), (cx + 78, cy + 26), (cx + 46, cy + 44), 20, p3=(cx + 6, cy + 40))
    m.tube(tail, 18, 3, F)
    tx, ty = tail[-1]
    m.poly([(tx + 2, ty - 7), (tx - 12, ty), (tx + 2, ty + 7), (tx - 3, ty)], fill=F)
    # legs
    for x, bend in ((cx + 22, 1), (cx + 12, 1), (cx - 18, -1), (cx - 26, -1)):
        m.limb((x, cy + 8), (x + bend * 12, cy + 24), (x - 2, GROUND - 2), 13, 6, F)
        m.ellipse(x - 6, GROUND - 2, 8, 3, fill=F)
    m.ellipse(cx, cy, 38, 22, fill=F)
    # ridge spikes on the back
    for i in range(6):
        x = cx - 26 + i * 10
        m.poly([(x - 4, cy - 18), (x + 2, cy - 30 + i), (x + 5, cy - 18)], fill=F)
    # necks and heads
    for k in range(heads):
        off = (k - (heads - 1) / 2) * 30
        neck = bezier((cx - 26, cy - 6), (cx - 70 + off * 0.5, cy - 20), (cx - 42 + off, cy - 62), 20,
                      p3=(cx - 58 + off, cy - 92 + abs(off) * 0.4))
        m.tube(neck, 22, 11, F)
        hx, hy = neck[-1]
        m.ellipse(hx, hy, 11, 8, fill=F)
        m.poly([(hx - 4, hy - 6), (hx - 28, hy + 1), (hx - 27, hy + 5), (hx - 4, hy + 8)], fill=F)
        m.poly([(hx - 6, hy + 6), (hx - 22, hy + 14), (hx - 2, hy + 9)], fill=F)   # open jaw
        m.limb((hx + 3, hy - 5), (hx + 12, hy - 10), (hx + 22, hy - 8), 5, 1.5, F)
        m.limb((hx, hy - 7), (hx + 6, hy - 18), (hx + 16, hy - 20), 4, 1.2, F)
        f.light(hx - 5, hy - 2, 1.8)
    if wings:
        wing(cx + 2, cy - 20, cx + 28, cy - 86, cx + 64, cy - 130,
             [(cx + 72, cy - 78), (cx + 62, cy - 44), (cx + 40, cy - 24)])
    return (cx, cy)


def bird(f, fiery=False, owl=False):
    """A bird with its wings spread, as on a banner; wings held high or level."""
    m, rng = f.m, f.rng
    cx, cy = 88, 112
    span = rng.uniform(70, 84)
    lift = rng.uniform(0.45, 1.15)         # how high the wing tips are raised
    for side in (-1, 1):
        sx, sy = cx + side * 10, cy - 14
        tip = (cx + side * span, cy - 64 * lift)
        lead = bezier((sx, sy), (cx + side * span * 0.45, cy - 20 - 50 * lift), tip, 14)
        # flight feathers from the tip back to the body
        feathers = []
        n = 7
        for i in range(n):
            t = i / (n - 1)
            fx = cx + side * (span - (span - 18) * t)
            fy = cy - 64 * lift + (20 + 64 * lift) * t ** 0.85 + (10 if i in (2, 3, 4) else 0)
            feathers.append((fx, fy))
        edge = []
        prev = tip
        for fx, fy in feathers[1:]:
            edge += [((prev[0] + fx) / 2 - side * 3, (prev[1] + fy) / 2 - 4), (fx, fy)]
            prev = (fx, fy)
        m.poly(lead + edge + [(cx + side * 6, cy + 10)], fill=F)
    # tail fan
    tail = [(cx - 9, cy + 20)]
    for i in range(5):
        x = cx - 20 + i * 10
        tail += [(x, cy + 62 + (4 if i % 2 else 0)), (x + 5, cy + 54)]
    tail += [(cx + 9, cy + 20)]
    m.poly(tail, fill=F)
    m.ellipse(cx, cy + 2, 15, 30, fill=F)
    # legs and talons
    for side in (-1, 1):
        m.line([(cx + side * 6, cy + 26), (cx + side * 10, cy + 44)], F, 3)
        for k in (-1, 0, 1):
            m.line([(cx + side * 10, cy + 44), (cx + side * 10 + k * 5, cy + 50)], F, 1.6)
    if owl:
        # a round face looking straight out, with ear tufts
        hx, hy = cx, cy - 34
        m.circle(hx, hy, 16, fill=F)
        for side in (-1, 1):
            m.poly([(hx + side * 6, hy - 12), (hx + side * 16, hy - 26), (hx + side * 15, hy - 8)], fill=F)
        m.poly([(hx - 3, hy + 2), (hx + 3, hy + 2), (hx, hy + 9)], fill=0)
        f.light(hx - 7, hy - 2, 3.2)
        f.light(hx + 7, hy - 2, 3.2)
        return (hx, hy)
    # head turned to the side, hooked beak; some birds wear a crest
    hx, hy = cx - 2, cy - 40
    if not fiery and rng.random() < 0.4:
        for i in range(3):
            m.limb((hx + 2, hy - 6), (hx + 8 + i * 3, hy - 14 - i * 2), (hx + 16 + i * 4, hy - 12 - i * 5), 3, 0.8, F)
    m.ellipse(cx, cy - 28, 10, 12, fill=F)
    m.circle(hx, hy, 10, fill=F)
    m.poly([(hx - 6, hy - 5), (hx - 22, hy - 1), (hx - 19, hy + 7), (hx - 14, hy + 3), (hx - 4, hy + 5)],
           fill=F)
    if fiery:
        for i in range(5):
            a = math.radians(-150 + 30 * i)
            m.limb((hx + 4, hy - 6), (hx + 4 + math.cos(a) * 10, hy - 6 + math.sin(a) * 14),
                   (hx + 4 + math.cos(a) * 14, hy - 16 + math.sin(a) * 18), 3, 0.8, F)
    f.light(hx - 4, hy - 2, 1.8)
    return (hx, hy)


def heron(f):
    """A wading bird standing on its long legs."""
    m, rng = f.m, f.rng
    cx, cy = 96, 120
    m.ellipse(cx, cy, 30, 15, fill=F)
    m.poly([(cx + 20, cy - 8), (cx + 54, cy + 10), (cx + 24, cy + 10)], fill=F)      # tail
    neck = bezier((cx - 22, cy - 6), (cx - 10, cy - 40), (cx - 34, cy - 50), 16, p3=(cx - 24, cy - 78))
    m.tube(neck, 10, 6, F)
    hx, hy = neck[-1]
    m.circle(hx, hy, 6, fill=F)
    m.poly([(hx - 3, hy - 3), (hx - 34, hy + 2), (hx - 3, hy + 4)], fill=F)           # long bill
    m.limb((hx + 3, hy - 3), (hx + 12, hy - 6), (hx + 22, hy), 2, 0.8, F)             # plume
    for dx, lift in ((-4, 0), (6, rng.choice([0, 1]))):
        knee = (cx + dx, cy + 36 - lift * 12)
        foot = (cx + dx + (0 if not lift else 14), GROUND - 2 - lift * 30)
        m.line([(cx + dx, cy + 8), knee, foot], F, 2.2)
        if not lift:
            for k in (-1, 0, 1):
                m.line([foot, (foot[0] - 6 + k * 6, GROUND - 1)], F, 1.4)
    f.light(hx - 2, hy - 1, 1.4)
    return (hx, hy)


def serpent(f, hood=False):
    m, rng = f.m, f.rng
    cx = 92
    # coils on the ground
    m.ellipse(cx + 6, GROUND - 8, 44, 11, fill=F)
    body = bezier((cx + 40, GROUND - 10), (cx + 60, GROUND - 60), (cx - 50, GROUND - 70), 28,
                  p3=(cx - 20, GROUND - 140 + rng.uniform(-6, 6)))
    m.tube(body, 22, 14, F)
    hx, hy = body[-1]
    if hood:
        m.ellipse(hx + 4, hy + 12, 17, 22, fill=F)
    m.ellipse(hx - 6, hy - 2, 14, 9, fill=F)
    m.poly([(hx - 12, hy + 3), (hx - 24, hy + 14), (hx - 8, hy + 8)], fill=F)
    m.line([(hx - 18, hy + 4), (hx - 30, hy + 6), (hx - 34, hy + 2)], F, 1.2, caps=False)
    m.line([(hx - 30, hy + 6), (hx - 34, hy + 9)], F, 1.2, caps=False)
    # the end of the tail curls up
    m.limb((cx - 36, GROUND - 8), (cx - 56, GROUND - 12), (cx - 52, GROUND - 28), 8, 2, F)
    f.light(hx - 10, hy - 4, 1.8)
    return (hx, hy)


def ghost(f):
    """A floating spirit in rags; the pose, hood and trailing tail vary."""
    m, rng = f.m, f.rng
    f.pale = True
    cx, top = 88, 52 + rng.uniform(-4, 6)
    sway = rng.uniform(10, 34) * rng.choice([-1, 1])
    hood = rng.random() < 0.5
    left = bezier((cx - 15, top + 8), (cx - 36, top + 60), (cx - 26 + min(sway, 0), top + 104), 16)
    right = bezier((cx + 15, top + 8), (cx + 40, top + 70), (cx + 20 + max(sway, 0), top + 126), 16)
    rags = []
    x0, y0 = right[-1]
    x1, y1 = left[-1]
    for i in range(7):
        t = i / 6
        rags.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + (14 if i % 2 else 0)))
    crown = [(cx + 10, top - 34)] if hood else [(cx, top - 14)]
    m.poly(left[::-1] + crown + right + rags[1:], fill=F)
    m.circle(cx, top + 6, 17 if not hood else 19, fill=F)
    pose = rng.choice(['out', 'up', 'reach'])
    for side in (-1, 1):
        sh = (cx + side * 12, top + 30)
        if pose == 'up':
            el, hand = (cx + side * 34, top + 16), (cx + side * 42, top - 20)
        elif pose == 'reach':
            el, hand = (cx - 30 + side * 6, top + 40), (cx - 60 + side * 4, top + 34 + side * 8)
        else:
            el, hand = (cx + side * 36, top + 34), (cx + side * 60, top + 48)
        m.limb(sh, el, hand, 14, 6, F)
        # tattered sleeve hanging below the arm
        mx, my = (sh[0] + hand[0]) / 2, (sh[1] + hand[1]) / 2
        m.poly([(sh[0], sh[1]), (mx, my), (mx - 4, my + 20), (mx + side * 4, my + 12),
                (mx + side * 8, my + 24), (hand[0], hand[1])], fill=F)
        for k in range(3):
            m.line([hand, (hand[0] + side * (4 + 4 * k) * (1 if pose != 'reach' else -1), hand[1] - 8 + k * 6)],
                   F, 2)
    f.light(cx - 6, top + 6, 3.2, 'hole')
    f.light(cx + 6, top + 6, 3.2, 'hole')
    return (cx, top)


def idol(f):
    """A carved stone idol come to life."""
    m = f.m
    cx = 88
    m.poly([(cx - 30, GROUND - 2), (cx - 26, GROUND - 150), (cx + 26, GROUND - 150), (cx + 30, GROUND - 2)], fill=F)
    m.poly([(cx - 36, GROUND - 150), (cx, GROUND - 176), (cx + 36, GROUND - 150)], fill=F)
    for side in (-1, 1):
        m.poly([(cx + side * 26, GROUND - 100), (cx + side * 54, GROUND - 110), (cx + side * 56, GROUND - 90),
                (cx + side * 26, GROUND - 80)], fill=F)
    # grooves of the carving
    m.poly([(cx - 18, GROUND - 112), (cx + 18, GROUND - 112), (cx + 14, GROUND - 104), (cx - 14, GROUND - 104)], fill=0)
    for y in (GROUND - 70, GROUND - 40):
        m.line([(cx - 28, y), (cx + 28, y)], 0, 1.6, caps=False)
    m.poly([(cx - 3, GROUND - 140), (cx + 3, GROUND - 140), (cx + 5, GROUND - 120), (cx - 5, GROUND - 120)], fill=0)
    f.light(cx - 12, GROUND - 132, 3.4)
    f.light(cx + 12, GROUND - 132, 3.4)
    return (cx, GROUND - 130)


def boulder(f):
    """A living boulder on stubby legs."""
    m, rng = f.m, f.rng
    cx, cy = 88, GROUND - 64
    pts = []
    for k in range(14):
        a = 2 * math.pi * k / 14
        r = rng.uniform(50, 62)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 0.85))
    m.poly(pts, fill=F)
    for side in (-1, 1):
        m.tube([(cx + side * 24, cy + 40), (cx + side * 30, GROUND - 2)], 20, 18, F)
        m.limb((cx + side * 48, cy), (cx + side * 76, cy + 20), (cx + side * 70, cy + 50), 18, 16, F)
        m.circle(cx + side * 70, cy + 52, 12, fill=F)
    for k in range(4):     # cracks
        a = rng.uniform(0, 2 * math.pi)
        m.line([(cx + math.cos(a) * 20, cy + math.sin(a) * 16), (cx + math.cos(a) * 50, cy + math.sin(a) * 40)],
               0, 1.4, caps=False)
    f.light(cx - 14, cy - 14, 3.0)
    f.light(cx + 14, cy - 14, 3.0)
    return (cx, cy)


def golem(f, kind='stone'):
    """A hulking giant; 'tree' gives a walking tree, 'flame' an elemental."""
    m, rng = f.m, f.rng
    cx = 88 + rng.uniform(-4, 4)
    g = GROUND
    if kind == 'flame':
        f.pale = True
        col = []
        for i in range(13):
            t = i / 12
            w = 18 + 26 * math.sin(math.pi * min(t * 1.3, 1))
            col.append((t, w))
        left = [(cx - w * (0.6 + 0.4 * t), g - 150 * t) for t, w in col]
        right = [(cx + w * (0.6 + 0.4 * t), g - 150 * t) for t, w in col]
        pts = left + [(cx - 10, g - 176), (cx, g - 156), (cx + 6, g - 184), (cx + 14, g - 152)] + right[::-1]
        m.poly(pts, fill=F)
        for side in (-1, 1):
            m.limb((cx + side * 30, g - 118), (cx + side * 64, g - 128), (cx + side * 60, g - 168), 16, 6, F)
            for k in range(3):
                m.limb((cx + side * 60, g - 164), (cx + side * (56 + 6 * k), g - 178),
                       (cx + side * (50 + 10 * k), g - 190 + k * 3), 5, 1, F)
        f.light(cx - 7, g - 140, 2.4, 'hole')
        f.light(cx + 7, g - 140, 2.4, 'hole')
        return (cx, g - 140)
    sh = g - 130
    # legs
    for side in (-1, 1):
        m.poly([(cx + side * 10, g - 62), (cx + side * 34, g - 62), (cx + side * 36, g - 2),
                (cx + side * 12, g - 2)], fill=F)
    # torso: a broad, faceted block
    m.poly([(cx - 52, sh + 4), (cx - 30, sh - 10), (cx + 30, sh - 12), (cx + 54, sh + 2),
            (cx + 40, g - 58), (cx - 38, g - 56)], fill=F)
    # small head sunk between the shoulders
    m.poly([(cx - 13, sh - 6), (cx - 11, sh - 30), (cx + 11, sh - 32), (cx + 14, sh - 6)], fill=F)
    f.light(cx - 5, sh - 20, 2.0)
    f.light(cx + 5, sh - 20, 2.0)
    for side in (-1, 1):
        m.limb((cx + side * 46, sh + 4), (cx + side * 72, sh + 40), (cx + side * 62, g - 34), 26, 18, F)
        m.circle(cx + side * 62, g - 30, 15, fill=F)
    if kind == 'tree':
        for k in range(7):
            a = math.radians(-160 + 23 * k)
            bx, by = cx + math.cos(a) * 20, sh - 24 + math.sin(a) * 6
            ex, ey = cx + math.cos(a) * 60, sh - 40 + math.sin(a) * 60
            m.limb((bx, by), ((bx + ex) / 2 + rng.uniform(-8, 8), (by + ey) / 2), (ex, ey), 6, 1.5, F)
            for j in range(3):
                m.circle(ex + rng.uniform(-9, 9), ey + rng.uniform(-9, 9), rng.uniform(6, 10), fill=F)
        for side in (-1, 1):
            for k in range(3):
                m.limb((cx + side * 24, g - 4), (cx + side * (32 + 8 * k), g - 4),
                       (cx + side * (40 + 10 * k), g + 2), 5, 1.5, F)
    else:
        for i in range(5):      # jagged stones on the shoulders
            x = cx - 48 + i * 24
            m.poly([(x - 10, sh + 2), (x - 2, sh - 16 - (i % 2) * 6), (x + 10, sh)], fill=F)
    return (cx, sh)


def kraken(f):
    m, rng = f.m, f.rng
    cx, cy = 88, 84
    for k in range(8):
        t = k / 7
        bx = cx - 24 + 48 * t
        ex = cx - 80 + 160 * t + rng.uniform(-6, 6)
        ey = GROUND - rng.uniform(4, 30)
        curl = (ex + (12 if ex > cx else -12), ey - 22)
        path = bezier((bx, cy + 26), ((bx + ex) / 2 + rng.uniform(-20, 20), cy + 90), (ex, ey), 18, p3=curl)
        m.tube(path, 13, 2, F)
    m.ellipse(cx, cy, 34, 44, fill=F)
    m.ellipse(cx, cy + 28, 28, 14, fill=F)
    f.light(cx - 12, cy + 16, 3.0)
    f.light(cx + 12, cy + 16, 3.0)
    return (cx, cy)


def rider(f):
    beast(f, 'horse')
    # the rider sits on the back of the horse
    m = f.m
    cx, seat = 96, 118
    m.poly([(cx - 14, seat - 50), (cx + 12, seat - 50), (cx + 10, seat), (cx - 12, seat)], fill=F)
    m.limb((cx - 4, seat - 4), (cx - 14, seat + 16), (cx - 8, seat + 36), 11, 7, F)
    m.circle(cx, seat - 60, 8, fill=F)
    m.limb((cx, seat - 68), (cx + 8, seat - 84), (cx + 24, seat - 80), 6, 2, F)
    m.limb((cx - 8, seat - 44), (cx - 26, seat - 30), (cx - 36, seat - 40), 8, 6, F)
    m.line([(cx - 20, seat - 20), (cx - 70, seat - 96)], F, 3)
    m.poly([(cx - 70, seat - 96), (cx - 80, seat - 116), (cx - 66, seat - 100)], fill=F)
    m.poly([(cx + 6, seat - 44), (cx + 24, seat - 44), (cx + 22, seat - 14), (cx + 14, seat - 2),
            (cx + 6, seat - 14)], fill=F)
    return (cx, seat - 60)


# Words of card names and the figures they call for.
def turn(pts, cx, cy, deg):
    """Points turned by deg degrees about (cx, cy)."""
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def bug(f, kind):
    """Spiders, ticks, crabs and beetles: a body low on many jointed legs."""
    m, rng = f.m, f.rng
    cx, cy = 92, GROUND - 40
    legs = 3 if kind == 'beetle' else 4
    for side in (-1, 1):
        for k in range(legs):
            bx = cx - 14 + k * 8
            kx = cx + side * (34 + k * 8) - 10
            ky = cy - (40 if kind != 'crab' else 24) + k * 6 + rng.uniform(-4, 4)
            fx = cx + side * (56 + k * 10) - 10
            m.line([(bx, cy), (kx, ky), (fx, GROUND - 2)], F, 3.2 if kind != 'tick' else 2.4)
    if kind == 'crab':
        m.ellipse(cx - 4, cy - 4, 44, 24, fill=F)
        for side in (-1, 1):
            ax, ay = cx - 4 + side * 66, cy - 58
            m.limb((cx - 4 + side * 30, cy - 10), (cx + side * 60, cy - 20), (ax, ay), 8, 7, F)
            # a pincer: two thick fingers with a gap between them
            m.poly([(ax - 12, ay + 6), (ax - 16, ay - 14), (ax - 6, ay - 30), (ax + 6, ay - 26),
                    (ax + 2, ay - 14), (ax + 14, ay - 18), (ax + 12, ay + 4), (ax, ay + 12)], fill=F)
            m.line([(cx - 14 + side * 4, cy - 24), (cx - 14 + side * 8, cy - 40)], F, 2.4)
            f.light(cx - 14 + side * 8, cy - 42, 2.2)
        return (cx, cy)
    if kind == 'beetle':
        m.ellipse(cx + 16, cy - 10, 40, 28, fill=F)
        m.ellipse(cx - 30, cy - 6, 16, 14, fill=F)
        for side in (-1, 1):      # antler-like mandibles
            m.limb((cx - 40, cy - 8 + side * 4), (cx - 64, cy - 30 + side * 10), (cx - 82, cy - 46 + side * 16),
                   7, 2, F)
            m.line([(cx - 64, cy - 28 + side * 10), (cx - 60, cy - 44 + side * 6)], F, 2.4)
        m.line([(cx + 16, cy - 38), (cx + 16, cy + 16)], 0, 1.2, caps=False)    # the split wing cases
        f.light(cx - 36, cy - 12, 1.8)
        return (cx, cy)
    if kind == 'tick':
        m.ellipse(cx + 14, cy - 10, 38, 32, fill=F)
        m.ellipse(cx - 30, cy, 12, 10, fill=F)
        m.poly([(cx - 38, cy - 4), (cx - 52, cy + 2), (cx - 38, cy + 6)], fill=F)
        return (cx, cy)
    m.ellipse(cx + 26, cy - 10, 34, 26, fill=F)
    m.ellipse(cx - 18, cy + 4, 20, 15, fill=F)
    for side in (-1, 1):
        m.limb((cx - 32, cy + 8), (cx - 40, cy + 14 + side * 4), (cx - 38, cy + 24 + side * 2), 4, 1.2, F)
    for k in range(4):
        f.light(cx - 30 + (k % 2) * 6, cy - 2 + (k // 2) * 5, 1.6)
    return (cx, cy)


def fish(f, kind='fish'):
    """A fish leaping from the water (a narwhal with its tusk)."""
    m, rng = f.m, f.rng
    cx, cy = 88, 106
    ln = 1.25 if kind == 'narwhal' else 1.0
    s = rng.uniform(1.0, 1.15)

    def local(pts):
        return turn([(cx + x * s * ln if x > 0 else cx + x * s, cy + y * s) for x, y in pts], cx, cy, -24)
    body = bezier((-52, 2), (-12, -44), (44, -6), 18) + bezier((44, 6), (-12, 38), (-52, 2), 18)
    m.poly(local(body), fill=F)
    m.poly(local([(40, 0), (70, -30), (62, 0), (70, 30)]), fill=F)
    if kind == 'narwhal':
        m.line(local([(-50, -2), (-110, -14)]), F, 3.0)
        m.poly(local([(-8, 18), (8, 40), (12, 16)]), fill=F)
    else:
        # a crest of spines and the fins
        spines = []
        for i in range(7):
            x = -22 + i * 8
            spines += [(x, -24 + abs(i - 3) * 2), (x + 3, -42 + abs(i - 3) * 3)]
        m.poly(local([(-24, -10)] + spines + [(32, -6)]), fill=F)
        m.poly(local([(-4, 20), (10, 40), (18, 16)]), fill=F)
        m.poly(local([(-20, 8), (-6, 26), (0, 8)]), fill=0)
    X, Y = local([(-36, -6)])[0]
    f.light(X, Y, 2.4)
    # the splash below
    for k in range(7):
        x = 50 + k * 13 + rng.uniform(-3, 3)
        h = 6 + rng.uniform(0, 14) * (1 - abs(k - 3) / 4)
        m.poly([(x - 5, GROUND - 4), (x, GROUND - 8 - h), (x + 5, GROUND - 4)], fill=F)
    return (cx, cy)


def mermaid(f):
    """A sea maiden sitting on a rock, her tail curled in front."""
    m = f.m
    m.ellipse(104, GROUND - 4, 54, 26, fill=F)
    m.ellipse(118, GROUND - 26, 30, 18, fill=F)
    hip = (100, 140)
    tail = bezier(hip, (64, 150), (54, 178), 20, p3=(22, 168))
    m.tube(tail, 26, 6, F)
    tx, ty = tail[-1]
    m.poly([(tx + 4, ty), (tx - 14, ty - 18), (tx - 8, ty), (tx - 18, ty + 12)], fill=F)
    m.poly([(92, 142), (110, 142), (106, 118), (110, 98), (86, 98), (90, 118)], fill=F)
    m.circle(98, 84, 10, fill=F)
    # long hair streaming in the wind
    hair = bezier((88, 78), (96, 66), (110, 80), 10) + \
        bezier((110, 80), (130, 96), (140, 132), 10) + [(126, 124), (118, 110), (106, 96)]
    m.poly(hair, fill=F)
    m.limb((88, 100), (70, 92), (76, 72), 7, 5, F)       # a hand lifted to the sky
    m.limb((108, 100), (122, 118), (126, 140), 7, 5, F)
    f.light(76, 66, 3.0, 'orb')
    f.light(94, 82, 1.3)
    return (98, 84)


def bat(f):
    """A bat with its wings spread, seen from the front."""
    m = f.m
    cx, cy = 88, 96
    for side in (-1, 1):
        sx, sy = cx + side * 8, cy - 6
        ex, ey = cx + side * 40, cy - 42
        tx, ty = cx + side * 84, cy - 26
        fingers = [(cx + side * 78, cy + 18), (cx + side * 56, cy + 30), (cx + side * 30, cy + 22)]
        m.line([(sx, sy), (ex, ey), (tx, ty)], F, 3.4)
        edge, prev = [], (tx, ty)
        for fx, fy in fingers:
            m.line([(ex, ey), (fx, fy)], F, 2.0)
            mx, my = (prev[0] + fx) / 2, (prev[1] + fy) / 2
            edge += bezier(prev, (mx + (ex - mx) * 0.25, my + (ey - my) * 0.25), (fx, fy), 8)[1:]
            prev = (fx, fy)
        edge += [(cx + side * 6, cy + 18)]
        m.poly([(sx, sy), (ex, ey), (tx, ty)] + edge, fill=F)
    m.ellipse(cx, cy + 4, 12, 20, fill=F)
    m.circle(cx, cy - 18, 10, fill=F)
    for side in (-1, 1):
        m.poly([(cx + side * 3, cy - 24), (cx + side * 12, cy - 44), (cx + side * 10, cy - 18)], fill=F)
        m.line([(cx + side * 5, cy + 22), (cx + side * 8, cy + 34)], F, 2.2)
    f.light(cx - 4, cy - 19, 1.8)
    f.light(cx + 4, cy - 19, 1.8)
    return (cx, cy)


def swarm(f, bees=True):
    """A cloud of bees, or a flock of crows."""
    m, rng = f.m, f.rng
    for i in range(46 if bees else 24):
        r = rng.random() ** 0.6
        a = rng.uniform(0, 2 * math.pi)
        x = 88 + math.cos(a) * r * 70
        y = 100 + math.sin(a) * r * 56
        k = rng.uniform(0.7, 1.4) * (1.0 if bees else 1.8)
        if bees:
            m.ellipse(x, y, 4.0 * k, 2.6 * k, fill=F)
            m.ellipse(x + 1, y - 3.4 * k, 2.2 * k, 2.6 * k, fill=F)
            m.ellipse(x - 4 * k, y, 1.8 * k, 1.6 * k, fill=F)
            f.light(x + 1, y - 3.4 * k, 1.1 * k, 'wing')
        else:
            up = rng.uniform(-4, 4)
            m.line([(x - 8 * k, y - 4 * k + up), (x - 3 * k, y - 1 * k), (x, y + 1.4 * k),
                    (x + 3 * k, y - 1 * k), (x + 8 * k, y - 4 * k - up)], F, 1.6 * k)
            m.ellipse(x, y + 1.6 * k, 1.8 * k, 2.6 * k, fill=F)
    return (88, 100)


def vortex(f):
    """A whirlwind: a funnel of rings that widens upwards."""
    m, rng = f.m, f.rng
    f.pale = True
    ph = rng.uniform(0, 6)
    for i in range(16):
        t = i / 15
        y = GROUND - 6 - t * 150
        x = 88 + math.sin(t * 4 + ph) * 12 * t
        rx = 6 + 52 * t ** 1.4
        m.ellipse(x, y, rx, 4 + 5 * t, outline=F, width=2.6 + 3 * t)
        m.ellipse(x, y, rx * 0.8, 3 + 4 * t, fill=F)
    for _ in range(10):      # debris caught in the wind
        a = rng.uniform(0, 2 * math.pi)
        t = rng.uniform(0.2, 1)
        x = 88 + math.cos(a) * (20 + 60 * t)
        y = GROUND - 20 - t * 130
        m.poly([(x - 2, y - 2), (x + 3, y - 1), (x + 1, y + 3)], fill=F)
    return (88, 100)


def wisp(f):
    """A wandering light: a bright ball with a flickering tail."""
    m, rng = f.m, f.rng
    f.pale = True
    cx, cy = 82, 92
    path = bezier((cx, cy), (cx + 30, cy + 30), (cx + 10, cy + 66), 18, p3=(cx + 40, cy + 90))
    m.tube(path, 22, 2, F)
    m.circle(cx, cy, 16, fill=F)
    for k in range(5):
        x, y = rng.uniform(40, 140), rng.uniform(40, 170)
        m.circle(x, y, rng.uniform(2, 4), fill=F)
    f.light(cx, cy, 7, 'orb')
    return (cx, cy)


def plant(f, kind='vine'):
    """A living plant: twisting vines, or a cluster of bracket fungi."""
    m, rng = f.m, f.rng
    if kind == 'fungus':
        for k in range(5):
            x = 40 + k * 24 + rng.uniform(-6, 6)
            h = rng.uniform(40, 110)
            r = rng.uniform(14, 26)
            m.tube([(x, GROUND), (x + rng.uniform(-8, 8), GROUND - h)], 9, 6, F)
            cap = bezier((x - r, GROUND - h + 4), (x - r * 0.8, GROUND - h - r * 1.1), (x, GROUND - h - r), 10) + \
                bezier((x, GROUND - h - r), (x + r * 0.8, GROUND - h - r * 1.1), (x + r, GROUND - h + 4), 10)
            m.poly(cap, fill=F)
            for j in range(3):
                f.light(x + rng.uniform(-r * 0.6, r * 0.6), GROUND - h - r * rng.uniform(0.3, 0.7), 1.6, 'orb')
        return (88, 100)
    for k in range(5):
        x0 = 50 + k * 20 + rng.uniform(-6, 6)
        top = rng.uniform(30, 90)
        path = []
        for i in range(25):
            t = i / 24
            path.append((x0 + math.sin(t * 7 + k) * 16 * (1 - t * 0.4), GROUND - t * (GROUND - top)))
        m.tube(path, 9, 2, F)
        for i in range(3, 24, 4):
            x, y = path[i]
            side = 1 if (i // 4) % 2 else -1
            leaf = [(x, y), (x + side * 10, y - 10), (x + side * 20, y - 4), (x + side * 10, y + 2)]
            m.poly(leaf, fill=F)
        if kind == 'berries':
            x, y = path[-1]
            for j in range(4):
                f.light(x + rng.uniform(-8, 8), y + rng.uniform(-6, 10), 2.2, 'orb')
    return (88, 100)


def sky_ship(f):
    """A ship sailing the clouds."""
    m = f.m
    cx, cy = 88, 118
    hull = bezier((cx - 70, cy - 18), (cx - 40, cy + 26), (cx + 60, cy + 10), 16) + \
        [(cx + 74, cy - 22), (cx + 60, cy - 4), (cx - 56, cy - 4)]
    m.poly(hull, fill=F)
    m.limb((cx - 56, cy - 8), (cx - 80, cy - 30), (cx - 70, cy - 46), 8, 5, F)   # carved prow
    m.poly([(cx - 72, cy - 50), (cx - 84, cy - 42), (cx - 70, cy - 40)], fill=F)
    m.line([(cx, cy - 4), (cx, cy - 120)], F, 3)
    sail = bezier((cx - 44, cy - 104), (cx, cy - 118), (cx + 44, cy - 104), 10) + \
        bezier((cx + 44, cy - 104), (cx + 56, cy - 64), (cx + 40, cy - 30), 10) + \
        bezier((cx + 40, cy - 30), (cx, cy - 42), (cx - 40, cy - 30), 10) + \
        bezier((cx - 40, cy - 30), (cx - 32, cy - 64), (cx - 44, cy - 104), 10)
    m.poly(sail, fill=F)
    m.poly([(cx - 2, cy - 128), (cx + 20, cy - 124), (cx - 2, cy - 118)], fill=F)
    for k in range(6):        # oars like the legs of a water strider
        x = cx - 40 + k * 16
        m.line([(x, cy + 4), (x - 10, cy + 36)], F, 1.6)
    for k in range(4):
        f.light(cx - 36 + k * 22, cy - 10, 1.6, 'orb')
    return (cx, cy)


def siege_tower(f):
    m = f.m
    cx = 88
    m.poly([(cx - 40, GROUND - 10), (cx - 30, GROUND - 160), (cx + 30, GROUND - 160), (cx + 40, GROUND - 10)], fill=F)
    for i in range(6):
        x = cx - 34 + i * 13.6
        m.poly([(x - 4, GROUND - 160), (x - 4, GROUND - 172), (x + 4, GROUND - 172), (x + 4, GROUND - 160)], fill=F)
    # planks, a drawbridge and loopholes cut into the shape
    for y in range(int(GROUND - 140), int(GROUND - 20), 24):
        m.line([(cx - 36, y), (cx + 36, y)], 0, 1.2, caps=False)
    for y in (GROUND - 128, GROUND - 80):
        m.poly([(cx - 6, y), (cx + 6, y), (cx + 6, y + 14), (cx - 6, y + 14)], fill=0)
    m.line([(cx + 30, GROUND - 150), (cx + 62, GROUND - 108)], F, 4)
    for x in (cx - 26, cx + 26):
        m.circle(x, GROUND - 12, 13, fill=F)
        m.circle(x, GROUND - 12, 4, fill=0)
    return (cx, GROUND - 100)


def turtle(f):
    m = f.m
    cx, cy = 94, GROUND - 26
    for x in (cx - 40, cx - 20, cx + 24, cx + 44):
        m.tube([(x, cy), (x - 4, GROUND - 2)], 16, 13, F)
    shell = bezier((cx - 66, cy + 6), (cx - 56, cy - 90), (cx + 6, cy - 88), 14) + \
        bezier((cx + 6, cy - 88), (cx + 68, cy - 86), (cx + 72, cy + 6), 14)
    m.poly(shell, fill=F)
    m.limb((cx - 60, cy - 6), (cx - 80, cy - 12), (cx - 88, cy - 30), 18, 14, F)
    m.circle(cx - 90, cy - 32, 11, fill=F)
    m.poly([(cx + 68, cy - 2), (cx + 88, cy + 4), (cx + 70, cy + 8)], fill=F)
    # plates of the shell: cut lines
    for k in range(-2, 3):
        x = cx + 4 + k * 24
        m.line([(x - 6, cy - 60 + abs(k) * 12), (x + 6, cy - 30 + abs(k) * 8), (x, cy)], 0, 1.4)
    m.line(bezier((cx - 52, cy - 30), (cx, cy - 44), (cx + 58, cy - 30), 12), 0, 1.4)
    f.light(cx - 94, cy - 35, 1.8)
    return (cx, cy)


CREATURE_WORDS = [
    (('огонёк', 'огонек'), 'wisp'),
    (('дракон', 'виверн'), 'dragon'),
    (('ящер', 'саламандр'), 'lizard'),
    (('гидр',), 'hydra'),
    (('морской змей', 'змея', 'полоз', 'кобр', 'аспид', 'червь', 'василиск', 'ехидн'), 'serpent'),
    (('кракен', 'спрут', 'осьмино', 'медуза'), 'kraken'),
    (('паук', 'паучих', 'скорпион', 'тарантул'), 'spider'),
    (('клещ',), 'tick'),
    (('краб',), 'crab'),
    (('жук',), 'beetle'),
    (('рой',), 'bees'),
    (('вороньё', 'воронье', 'стая ворон'), 'crows'),
    (('нетопыр', 'летуч'), 'bat'),
    (('нарвал',), 'narwhal'),
    (('рыба', 'ёрш', 'ерш', 'щука'), 'fish'),
    (('русалк', 'сирен', 'ундин'), 'mermaid'),
    (('ладья', 'корабл', 'челн'), 'ship'),
    (('башня',), 'tower'),
    (('черепах',), 'turtle'),
    (('смерч', 'вихрь', 'ветролом', 'торнадо', 'вьюга'), 'vortex'),
    (('трутовик', 'гриб'), 'fungus'),
    (('лоза', 'плющ', 'терн'), 'vine'),
    (('омела',), 'berries'),
    (('фени', 'жар-птиц', 'огнекрыл'), 'phoenix'),
    (('сова', 'филин', 'сыч'), 'owl'),
    (('цапл', 'журавл', 'аист'), 'heron'),
    (('орёл', 'орел', 'ворон', 'сокол', 'птиц', 'грифон', 'гарпи', 'ястреб',
      'коршун', 'буревестник', 'пересмешник'), 'bird'),
    (('элементал', 'плясун', 'водяной'), 'flame'),
    (('древень', 'энт', 'леший', 'хозяин рощи'), 'tree'),
    (('морж',), 'walrus'),
    (('идол', 'истукан'), 'idol'),
    (('глыба', 'валун', 'камнеед'), 'boulder'),
    (('тролл', 'огр'), 'troll'),
    (('великан', 'исполин', 'гигант', 'титан'), 'giant'),
    (('голем', 'колосс'), 'golem'),
    (('всадник', 'наездник', 'конник', 'кавалер'), 'rider'),
    (('волк', 'волч', 'пёс', 'гончая', 'шакал', 'лис'), 'wolf'),
    (('медвед', 'медвеж', 'шатун'), 'bear'),
    (('вепр', 'кабан'), 'boar'),
    (('олен', 'лань', 'лось', 'единорог'), 'deer'),
    (('конь', 'кобыл', 'скакун', 'жереб'), 'horse'),
    (('барс', 'лев', 'львиц', 'тигр', 'рысь', 'пантер', 'мантикор'), 'cat'),
    (('зверь', 'тварь', 'чудищ', 'чудовищ'), 'beast'),
    (('призрак', 'дух', 'тень', 'фантом', 'умертв', 'привидени', 'банши', 'морок', 'вьюг',
      'аврор', 'эхо', 'шёпот', 'шепот'), 'ghost'),
    (('король', 'царь', 'князь', 'владык', 'вождь', 'королева', 'регент', 'герцог'), 'king'),
    (('кузнец', 'каменотёс', 'каменотес', 'зодчий', 'рудокоп', 'гном', 'карлик'), 'dwarf'),
    (('маг', 'колдун', 'чародей', 'волхв', 'волшеб', 'ведьм', 'ведун', 'шаман', 'жрец', 'жриц',
      'друид', 'мудрец', 'отшельник', 'монах', 'заклина', 'некромант', 'пророк', 'старец',
      'знахар', 'кудесник', 'провид', 'авгур', 'скальд', 'рунопис', 'шептун', 'плакальщ',
      'целитель', 'дева', 'огнепоклон', 'мастер пламени', 'отравител', 'дриад'), 'mage'),
    (('лучник', 'стрел', 'охотник', 'следопыт', 'егерь', 'зверолов'), 'archer'),
    (('факел', 'поджигат'), 'torch'),
    (('гоблин', 'бес', 'чёрт', 'черт', 'кобольд', 'упыр', 'кикимор', 'утоплен', 'ветрогон'), 'imp'),
    (('копейщик', 'пикинёр', 'пикинер', 'китобой', 'тритон', 'ловец'), 'spearman'),
    (('страж', 'воин', 'воитель', 'рыцар', 'витяз', 'дружин', 'боец', 'солдат', 'ратник',
      'богатыр', 'латник', 'наёмник', 'наемник', 'мечник', 'берсерк', 'защитник', 'паладин',
      'гвард', 'дозор', 'ветеран', 'герой', 'чемпион', 'рубак', 'авангард', 'капитан',
      'разбойник', 'мародёр', 'мародер', 'хранител', 'щитонос', 'бомбардир', 'лоцман'), 'warrior'),
]

# Words that mark a woman: long hair instead of a helmet or beard.
WOMAN_WORDS = ('жриц', 'ведунь', 'дева', 'шаманк', 'ведьм', 'чародейк', 'целительниц',
               'плакальщиц', 'шептунь', 'ярин', 'волчиц', 'королева', 'кикимор', 'дриад')


def creature_kind(card, rng):
    name = card['name'].lower()
    for stems, kind in CREATURE_WORDS:
        if has(name, *stems):
            return kind
    if card['ghost'] != -1:
        return 'ghost'
    if card['hero'] != -1:
        return 'warrior'
    if card['move'] == -2:
        return rng.choice(['dragon', 'bird', 'bird', 'bat'])
    return rng.choice(['warrior', 'warrior', 'warrior', 'mage', 'archer', 'wolf',
                       'golem', 'spearman', 'cat', 'bear'])


def draw_creature(f, kind, card):
    rng = f.rng
    if kind in ('dragon', 'hydra', 'lizard'):
        return dragon(f, wings=(kind == 'dragon'), heads=3 if kind == 'hydra' else 1)
    if kind in ('bird', 'phoenix', 'owl'):
        return bird(f, fiery=(kind == 'phoenix'), owl=(kind == 'owl'))
    if kind == 'heron':
        return heron(f)
    simple = {
        'serpent': lambda: serpent(f, hood=rng.random() < 0.5),
        'kraken': lambda: kraken(f),
        'spider': lambda: bug(f, 'spider'),
        'tick': lambda: bug(f, 'tick'),
        'crab': lambda: bug(f, 'crab'),
        'beetle': lambda: bug(f, 'beetle'),
        'ghost': lambda: ghost(f),
        'rider': lambda: rider(f),
        'fish': lambda: fish(f),
        'narwhal': lambda: fish(f, 'narwhal'),
        'mermaid': lambda: mermaid(f),
        'bat': lambda: bat(f),
        'bees': lambda: swarm(f, True),
        'crows': lambda: swarm(f, False),
        'vortex': lambda: vortex(f),
        'wisp': lambda: wisp(f),
        'fungus': lambda: plant(f, 'fungus'),
        'vine': lambda: plant(f, 'vine'),
        'berries': lambda: plant(f, 'berries'),
        'ship': lambda: sky_ship(f),
        'tower': lambda: siege_tower(f),
        'turtle': lambda: turtle(f),
        'idol': lambda: idol(f),
        'boulder': lambda: boulder(f),
    }
    if kind in simple:
        return simple[kind]()
    if kind in ('golem', 'tree', 'flame'):
        return golem(f, {'golem': 'stone'}.get(kind, kind))
    if kind == 'walrus':
        hx, hy = beast(f, 'bear')
        for d in (-3, 3):      # long tusks
            f.m.limb((hx - 12 + d, hy + 6), (hx - 16 + d, hy + 20), (hx - 10 + d, hy + 30), 4, 1.5, F)
        return (hx, hy)
    if kind in ('wolf', 'bear', 'boar', 'deer', 'horse', 'cat', 'beast'):
        return beast(f, kind, maned=has(card['name'].lower(), 'лев', 'львин', 'мантикор'))
    woman = has(card['name'].lower(), *WOMAN_WORDS)
    helm = rng.choice(['spike', 'horns', 'plume', 'none', 'spike'])
    opts = {
        'warrior': dict(weapon=rng.choice(['sword', 'sword', 'axe', 'mace']),
                        shield=rng.choice(['round', 'kite', 'kite']), helm=helm,
                        cape=rng.random() < 0.6),
        'spearman': dict(weapon='spear', shield=rng.choice(['round', 'kite']), helm='spike',
                         cape=False),
        'archer': dict(weapon='bow', shield='none', helm=rng.choice(['hood', 'none']),
                       cape=True, ears=rng.random() < 0.4, bulk=0.9),
        'torch': dict(weapon='torch', shield='none', helm='none', cape=True),
        'mage': dict(weapon='staff', shield=rng.choice(['raise', 'orb', 'none']), helm=rng.choice(['hood', 'hat']),
                     robe=True, beard=rng.random() < 0.6, bulk=1.0),
        'dwarf': dict(weapon=rng.choice(['hammer', 'axe']), shield='round', helm=helm,
                      beard=True, height=112, head=0.085, bulk=1.3),
        'imp': dict(weapon=rng.choice(['spear', 'sword']), shield='none', helm='none',
                    ears=True, height=96, head=0.1, bulk=0.85),
        'king': dict(weapon='sword', shield='none', helm='crown', cape=True, beard=rng.random() < 0.5),
        'troll': dict(weapon='club', shield='none', helm='none', ears=True, height=150, head=0.06,
                      bulk=1.55),
        'giant': dict(weapon=rng.choice(['hammer', 'club']), shield=rng.choice(['raise', 'none']),
                      helm=rng.choice(['none', 'horns']), beard=True, height=160, head=0.062, bulk=1.45),
    }[kind]
    if woman:
        opts.update(beard=False, hair=True, bulk=0.88)
        if opts['helm'] in ('spike', 'horns', 'plume', 'hat'):
            opts['helm'] = 'none'
    if card['hero'] != -1 and kind == 'warrior':
        opts['cape'] = True
    return humanoid(f, opts)


def creature_scene(card, look, rng):
    p = Pen(ART_W, ART_H, CS)
    horizon = GROUND - 20
    sky(p, look, horizon)
    kind = creature_kind(card, rng)
    scx = 88 + rng.uniform(-16, 16)
    scy = rng.uniform(70, 96)
    sun(p, look, scx, scy, rng.uniform(36, 48))
    if card['hero'] != -1:
        # heroes stand before a burst of rays
        for k in range(16):
            a0 = 2 * math.pi * k / 16 + rng.uniform(0, 0.1)
            a1 = a0 + math.pi / 32
            p.poly([(scx, scy), (scx + math.cos(a0) * 200, scy + math.sin(a0) * 200),
                    (scx + math.cos(a1) * 200, scy + math.sin(a1) * 200)],
                   fill=rgba(mix(look.disc, look.sky_at(0.5), 0.55)))
        p.circle(scx, scy, 40, fill=rgba(look.disc))
    motes(p, rng, look, n=14, bottom=horizon - 10)
    fill_below(p, ridge(rng, horizon - 10, 12, n=32), mix(look.hills, look.sky[-1], 0.45))
    fill_below(p, ridge(rng, horizon + 2, 6, n=32), look.hills)
    gl = ridge(rng, GROUND - 4, 3, n=16)
    fill_below(p, gl, look.ground)
    f = Figure(rng, flip=rng.random() < 0.5)
    draw_creature(f, kind, card)
    mask = f.m.img
    # glow around the figure, then the figure itself
    halo = mask.filter(ImageFilter.MaxFilter(7)).filter(ImageFilter.GaussianBlur(6))
    halo = halo.point(lambda v: int(v * 0.75))
    p.img.paste(Image.new('RGBA', p.img.size, rgba(look.glow)), (0, 0), halo)
    if f.pale:
        body = mix(look.glow, (255, 255, 255), 0.5)
        p.img.paste(Image.new('RGBA', p.img.size, rgba(body)), (0, 0), mask)
        inner = mask.filter(ImageFilter.MinFilter(9)).filter(ImageFilter.GaussianBlur(4))
        p.img.paste(Image.new('RGBA', p.img.size, rgba(mix(look.glow, look.disc, 0.3))), (0, 0),
                    inner.point(lambda v: int(v * 0.6)))
    else:
        p.img.paste(Image.new('RGBA', p.img.size, rgba(look.sil)), (0, 0), mask)
    for x, y, r, k in f.lights:
        if k == 'hole':
            colour = look.sil
        elif k == 'flame':
            fl = [(x - r * 1.4, y + r), (x - r * 0.6, y - r * 1.6), (x, y - r * 3.2), (x + r * 0.7, y - r * 1.4),
                  (x + r * 1.4, y + r)]
            p.d.ellipse([x - r * 3, y - r * 3.4, x + r * 3, y + r * 2.6], fill=rgba(mix(look.glow, look.disc, 0.4)))
            p.d.polygon(fl, fill=rgba(hexc('ffb030')))
            colour = (255, 240, 160)
        elif k == 'wing':
            p.d.ellipse([x - r * 1.6, y - r, x + r * 1.6, y + r], fill=rgba(mix(look.glow, look.disc, 0.5)))
            continue
        elif k == 'orb':
            p.d.ellipse([x - r * 2, y - r * 2, x + r * 2, y + r * 2], fill=rgba(mix(look.glow, look.disc, 0.5)))
            colour = (255, 255, 255)
        else:
            colour = look.glow if not f.pale else look.sil
        r = max(r, CS * 0.9)
        p.d.ellipse([x - r, y - r, x + r, y + r], fill=rgba(colour))
    # a few grass blades or stones in front
    for _ in range(10):
        x = rng.uniform(0, ART_W)
        h = rng.uniform(3, 8)
        p.poly([(x - 1.4, ART_H + 1), (x + rng.uniform(-2, 2), ART_H - 14 - h), (x + 1.4, ART_H + 1)],
               fill=rgba(mix(look.ground, look.sil, 0.5)))
    return p.result(), kind


# --- landscapes ----------------------------------------------------------------------

# Words of a terrain's own name that override its kind of terrain...
LAND_SPECIAL = [
    (('вулкан', 'лав', 'пепелищ'), 'volcano'),
    (('кладбищ', 'погост', 'курган'), 'graveyard'),
    (('пещер', 'подзем', 'грот', 'шахт', 'недр'), 'cave'),
    (('замок', 'крепост', 'город', 'цитадел', 'твердын', 'храм', 'руин'), 'castle'),
    (('гавань', 'пристан', 'порт'), 'harbour'),
    (('фьорд', 'утёс', 'утес'), 'fjord'),
    (('каменолом', 'карьер'), 'quarry'),
]
# ... and words of the kinds of terrain (table Area), which come next.
LAND_WORDS = [
    (('болот', 'топ', 'трясин'), 'swamp'),
    (('гор', 'скал', 'перевал', 'пик'), 'mountains'),
    (('лес', 'роща', 'чащ', 'бор', 'дубрав', 'тайг', 'ельник'), 'forest'),
    (('озер', 'мор', 'рек', 'вод', 'залив', 'берег', 'побереж', 'остров', 'океан'), 'water'),
    (('пустын', 'песк', 'дюн', 'бархан'), 'desert'),
    (('степ', 'пол', 'равнин', 'луг', 'холм', 'долин', 'пустош'), 'plains'),
]


def land_kind(card, look, rng):
    name, area = card['name'].lower(), card['area_name'].lower()
    for stems, kind in LAND_SPECIAL:
        if has(name, *stems):
            return kind
    for text in (area, name):
        for stems, kind in LAND_WORDS:
            if has(text, *stems):
                return kind
    return {'fire': 'volcano', 'water': 'water', 'earth': 'forest', 'air': 'mountains',
            'swamp': 'swamp', 'steppe': 'plains', 'stone': 'mountains',
            'dark': 'castle'}.get(look.kind, rng.choice(['plains', 'mountains', 'forest']))


def peak_line(rng, base, n, hmin, hmax):
    """A mountain range of n clear peaks: the outline and the tops (x, y, h)."""
    xs = sorted(rng.uniform(10, ART_W - 10) for _ in range(n))
    for k in range(1, n):      # keep the peaks apart
        xs[k] = max(xs[k], xs[k - 1] + 34)
    tops = [(x, base - h, h) for x, h in ((x, rng.uniform(hmin, hmax)) for x in xs)]
    pts = [(-4, base - 10)]
    for x, y, h in tops:
        pts += [(x - h * 0.9, base), (x, y), (x + h * 0.9, base)]
    pts.append((ART_W + 4, base - 10))
    pts.sort()
    # the outline is the highest of the slopes at each x, roughened a little
    line = []
    for i in range(0, 89):
        x = -4 + i * 2
        y = base
        for px, py, h in tops:
            y = min(y, py + abs(x - px) / 0.9)
        line.append((x, y + rng.uniform(-1.2, 1.2)))
    return line, tops


def pine(p, x, y, h, c):
    w = h * 0.34
    p.poly([(x - 0.8, y), (x + 0.8, y), (x + 0.8, y - h * 0.2), (x - 0.8, y - h * 0.2)], fill=c)
    for k in range(3):
        base = y - h * (0.15 + 0.25 * k)
        ww = w * (1 - 0.25 * k)
        p.poly([(x - ww, base), (x, base - h * 0.45), (x + ww, base)], fill=c)


def leafy(p, rng, x, y, h, c, c2):
    p.line([(x, y), (x, y - h * 0.5)], c, h * 0.08)
    for k in range(5):
        p.circle(x + rng.uniform(-h * 0.22, h * 0.22), y - h * 0.6 + rng.uniform(-h * 0.2, h * 0.15),
                 h * rng.uniform(0.2, 0.28), fill=c)
    p.circle(x - h * 0.1, y - h * 0.72, h * 0.14, fill=c2)


def castle(p, rng, x, base, s, c, roof):
    """A castle on a hill: walls, towers with crenels and pointed roofs."""
    p.poly([(x - 30 * s, base), (x - 30 * s, base - 22 * s), (x + 30 * s, base - 22 * s),
            (x + 30 * s, base)], fill=c)
    for i in range(7):
        cx = x - 27 * s + i * 9 * s
        p.poly([(cx - 2.5 * s, base - 22 * s), (cx - 2.5 * s, base - 26 * s), (cx + 2.5 * s, base - 26 * s),
                (cx + 2.5 * s, base - 22 * s)], fill=c)
    for tx, th, tw in ((x - 32 * s, 44, 8), (x + 32 * s, 40, 8), (x + rng.uniform(-6, 6) * s, 62, 10)):
        p.poly([(tx - tw * s, base), (tx - tw * s, base - th * s), (tx + tw * s, base - th * s),
                (tx + tw * s, base)], fill=c)
        p.poly([(tx - (tw + 2) * s, base - th * s), (tx, base - (th + 20) * s),
                (tx + (tw + 2) * s, base - th * s)], fill=roof)
        p.line([(tx, base - (th + 20) * s), (tx, base - (th + 28) * s)], c, 0.8, caps=False)
        p.poly([(tx, base - (th + 28) * s), (tx + 7 * s, base - (th + 26) * s), (tx, base - (th + 24) * s)],
               fill=roof)
    p.poly([(x - 5 * s, base), (x - 5 * s, base - 10 * s), (x, base - 14 * s), (x + 5 * s, base - 10 * s),
            (x + 5 * s, base)], fill=rgba(mix(c[:3], (0, 0, 0), 0.5)))


def land_scene(card, look, rng):
    p = Pen(ART_W, ART_H, CS)
    kind = land_kind(card, look, rng)
    horizon = {'water': 120, 'harbour': 124, 'fjord': 132, 'swamp': 128, 'plains': 132,
               'desert': 128, 'graveyard': 136}.get(kind, 140)
    sky(p, look, horizon, bands=12)
    # sun or moon high in the sky, clouds drifting
    sx = rng.uniform(30, 146)
    sun(p, look, sx, rng.uniform(34, 60), rng.uniform(12, 18), rings=2)
    motes(p, rng, look, n=6, bottom=60)
    for _ in range(rng.randint(1, 3)):
        cx, cy = rng.uniform(10, 166), rng.uniform(22, 70)
        cc = rgba(mix(look.sky_at(cy / horizon), (255, 255, 255), 0.35))
        for k in range(5):
            p.ellipse(cx + (k - 2) * 8, cy - (6 if k == 2 else 2 if k in (1, 3) else 0), 10, 6, fill=cc)
        p.ellipse(cx, cy + 2, 22, 4, fill=cc)
    far = mix(look.hills, look.sky[-1], 0.55)
    near = look.hills
    dark = look.ground
    if kind in ('mountains', 'volcano'):
        snow = rgba(mix(look.disc, (255, 255, 255), 0.5))
        if kind == 'mountains':
            # a far range, then a near one with bold peaks capped with snow
            fill_below(p, ridge(rng, horizon - 50, 16, rough=0.6, n=32), mix(far, look.sky[-1], 0.4))
            line, tops = peak_line(rng, horizon + 4, rng.randint(2, 4), 50, 100)
            fill_below(p, line, far)
            for x, y, h in tops:
                cap = [(x, y)]
                for k in range(1, 6):
                    t = k / 5
                    cap.append((x + h * 0.36 * t * (1 if k % 2 else 0.6), y + h * 0.3 * t * (1 if k % 2 else 0.7)))
                left = [(x - h * 0.36 * t * (1 if k % 2 else 0.6), y + h * 0.3 * t * (1 if k % 2 else 0.7))
                        for k, t in ((k, k / 5) for k in range(5, 0, -1))]
                p.poly(cap + left, fill=snow)
                # the shaded side of the peak
                p.poly([(x, y), (x + h * 0.9, y + h), (x + h * 0.2, y + h)], fill=rgba(mix(far, dark, 0.25)))
        else:
            vx = rng.uniform(60, 116)
            top = horizon - 78
            p.poly([(vx - 80, horizon + 10), (vx - 12, top), (vx + 12, top), (vx + 80, horizon + 10)],
                   fill=rgba(mix(near, (0, 0, 0), 0.2)))
            for k in range(5):   # the plume of smoke
                p.circle(vx + k * 6 + rng.uniform(-3, 3), top - 10 - k * 12, 8 + k * 3,
                         fill=rgba(mix(look.sky[1], (90, 90, 90), 0.4)))
            p.poly([(vx - 10, top + 1), (vx + 10, top + 1), (vx + 4, top + 28), (vx - 2, top + 40),
                    (vx - 6, top + 20)], fill=rgba(hexc('ffb040')))
        fill_below(p, ridge(rng, horizon + 16, 10, rough=0.6, n=32), near)
        if kind == 'mountains':
            for _ in range(12):
                pine(p, rng.uniform(0, ART_W), horizon + 30 + rng.uniform(0, 8), rng.uniform(14, 24),
                     rgba(mix(near, dark, 0.5)))
        fill_below(p, ridge(rng, horizon + 40, 8, n=16), dark)
    elif kind == 'forest':
        fill_below(p, ridge(rng, horizon - 12, 8, n=16), far)
        for _ in range(26):
            pine(p, rng.uniform(0, ART_W), horizon - 6 + rng.uniform(0, 8), rng.uniform(18, 28),
                 rgba(mix(far, dark, 0.35)))
        fill_below(p, ridge(rng, horizon + 8, 5, n=16), near)
        for _ in range(14):
            pine(p, rng.uniform(0, ART_W), horizon + 22 + rng.uniform(0, 10), rng.uniform(34, 50),
                 rgba(mix(near, dark, 0.6)))
        fill_below(p, ridge(rng, horizon + 40, 4, n=16), dark)
        for x in (rng.uniform(0, 30), rng.uniform(146, 176)):
            pine(p, x, ART_H + 4, rng.uniform(110, 140), rgba(look.sil))
    elif kind in ('water', 'swamp', 'harbour', 'fjord'):
        if kind == 'fjord':
            peaks = ridge(rng, horizon - 44, 24, rough=0.6, n=32)
            fill_below(p, peaks, far)
        else:
            fill_below(p, ridge(rng, horizon - 6, 8, n=16), far)
        water = mix(look.sky[-2], look.sky[-1], 0.3)
        if kind == 'swamp':
            water = mix(water, look.hills, 0.45)
        p.poly([(-2, horizon), (ART_W + 2, horizon), (ART_W + 2, ART_H + 2), (-2, ART_H + 2)],
               fill=rgba(water))
        # the reflection of the sun, broken by waves
        for k in range(10):
            y = horizon + 4 + k * 7
            w = 16 - k
            p.line([(sx - w, y), (sx + w, y)], rgba(mix(look.disc, water, 0.3)), 1.4)
        for k in range(26):
            y = horizon + 6 + rng.uniform(0, ART_H - horizon)
            x = rng.uniform(0, ART_W)
            ln = 4 + (y - horizon) * 0.12
            p.line([(x, y), (x + ln, y)], rgba(mix(water, (255, 255, 255), 0.35)), 0.9, caps=False)
        sil = rgba(look.sil)
        if kind == 'swamp':
            # banks of mud and tussocks, reeds with their brown heads
            for k in range(3):
                y = horizon + 22 + k * 26
                x0 = rng.uniform(-60, 90)
                bank = [(x0 + t * 4, y + math.sin(t / 3.0) * 2 - 5 * math.sin(math.pi * t / 30))
                        for t in range(31)]
                p.poly(bank + [(x0 + 120, y + 6), (x0, y + 6)], fill=rgba(mix(near, dark, 0.3 + 0.25 * k)))
            for _ in range(30):
                x = rng.uniform(0, ART_W)
                base = rng.uniform(horizon + 30, ART_H + 6)
                h = rng.uniform(16, 40)
                p.line([(x, base), (x + rng.uniform(-4, 4), base - h)], sil, 1.1)
                if rng.random() < 0.4:
                    p.ellipse(x, base - h, 1.6, 4.5, fill=sil)
            tx = rng.choice([30, 146])     # a dead tree
            p.line([(tx, ART_H), (tx + 4, horizon - 20)], sil, 5)
            for k in range(4):
                y = horizon - 10 + k * 14
                side = 1 if k % 2 else -1
                p.line([(tx + 3, y), (tx + side * 20, y - 14), (tx + side * 26, y - 10)], sil, 2)
            for _ in range(4):     # marsh lights
                p.circle(rng.uniform(20, 156), rng.uniform(horizon + 10, horizon + 60), 1.6,
                         fill=rgba(look.glow))
        elif kind == 'fjord':
            for side in (-1, 1):
                # a sheer cliff from the top of the window down into the water
                inner = 88 + side * rng.uniform(34, 46)
                pts = []
                for k in range(13):
                    t = k / 12
                    x = inner + side * (t * t * 60) + rng.uniform(-3, 3)
                    pts.append((x, horizon - 96 + t * (ART_H - horizon + 100)))
                outer = -4 if side < 0 else ART_W + 4
                p.poly([(outer, horizon - 110), (inner + side * 6, horizon - 110)] + pts + [(outer, ART_H + 2)],
                       fill=rgba(mix(near, dark, 0.45 if side < 0 else 0.65)))
                top = pts[0]
                for k in range(4):
                    pine(p, top[0] + side * (6 + k * 9), horizon - 94, rng.uniform(10, 16), rgba(look.sil))
        elif kind == 'harbour':
            # a pier on posts, a moored boat and a lighthouse on the cape
            py = horizon + 40
            p.poly([(-2, py - 4), (96, py - 12), (96, py - 8), (-2, py + 1)], fill=sil)
            for k in range(7):
                x = 4 + k * 14
                y = py - 1 - k * 1.2
                p.line([(x, y), (x, y + 22)], sil, 2.2, caps=False)
            bx, by = 124, horizon + 56
            p.poly(bezier((bx - 30, by - 10), (bx - 10, by + 8), (bx + 32, by - 10), 12) +
                   [(bx + 32, by - 12), (bx - 30, by - 12)], fill=sil)
            p.line([(bx, by - 12), (bx, by - 66)], sil, 1.6, caps=False)
            p.poly([(bx + 2, by - 64), (bx + 26, by - 20), (bx + 2, by - 18)], fill=rgba(mix(look.disc, water, 0.3)))
            p.poly([(140, horizon + 2), (150, horizon - 8), (178, horizon - 10), (178, horizon + 4)], fill=sil)
            p.poly([(158, horizon - 8), (160, horizon - 44), (168, horizon - 44), (170, horizon - 8)], fill=sil)
            p.poly([(157, horizon - 44), (164, horizon - 54), (171, horizon - 44)], fill=sil)
            p.circle(164, horizon - 40, 3, fill=rgba(look.glow))
        else:
            # an island with a few firs
            ix = rng.choice([40, 130])
            p.poly(bezier((ix - 40, horizon + 3), (ix, horizon - 14), (ix + 40, horizon + 3), 12),
                   fill=rgba(mix(near, dark, 0.5)))
            for k in range(5):
                pine(p, ix - 22 + k * 11 + rng.uniform(-3, 3), horizon - 3, rng.uniform(14, 24),
                     rgba(mix(near, dark, 0.6)))
    elif kind == 'graveyard':
        fill_below(p, ridge(rng, horizon - 8, 8, n=16), far)
        fill_below(p, bezier((-4, horizon + 16), (88, horizon - 30), (180, horizon + 24), 24), near)
        sil = rgba(look.sil)
        # crosses and stones, leaning every way
        for k in range(11):
            x = 10 + k * 15 + rng.uniform(-4, 4)
            t = (x - 88) / 92
            base = horizon - 6 + 20 * t * t + rng.uniform(0, 4)
            s = rng.uniform(0.8, 1.2)
            lean = rng.uniform(-10, 10)
            if rng.random() < 0.5:
                shape = [(x - 1.5 * s, base), (x - 1.5 * s, base - 10 * s), (x - 5 * s, base - 10 * s),
                         (x - 5 * s, base - 13 * s), (x - 1.5 * s, base - 13 * s), (x - 1.5 * s, base - 17 * s),
                         (x + 1.5 * s, base - 17 * s), (x + 1.5 * s, base - 13 * s), (x + 5 * s, base - 13 * s),
                         (x + 5 * s, base - 10 * s), (x + 1.5 * s, base - 10 * s), (x + 1.5 * s, base)]
            else:
                shape = [(x - 5 * s, base)] + bezier((x - 5 * s, base - 9 * s), (x, base - 16 * s),
                                                    (x + 5 * s, base - 9 * s), 8) + [(x + 5 * s, base)]
            p.poly(turn(shape, x, base, lean), fill=sil)
        # mist lying over the graves
        for k in range(4):
            y = horizon + 10 + k * 8
            x = rng.uniform(20, 120)
            p.line([(x, y), (x + rng.uniform(40, 70), y)], rgba(mix(near, look.sky[-1], 0.5)), 1.6)
        fill_below(p, ridge(rng, horizon + 46, 5, n=16), dark)
        tx = rng.choice([22, 154])
        p.line([(tx, ART_H), (tx + 3, horizon - 10)], sil, 6)
        for k in range(5):
            y = horizon + 4 + k * 12
            side = 1 if k % 2 else -1
            p.line([(tx + 2, y), (tx + side * 22, y - 16), (tx + side * 30, y - 12)], sil, 2.2)
        for k in range(9):    # a fence in front
            x = k * 22 + 4
            p.poly([(x - 1.6, ART_H + 2), (x - 1.6, ART_H - 20), (x, ART_H - 24), (x + 1.6, ART_H - 20),
                    (x + 1.6, ART_H + 2)], fill=sil)
        p.line([(-2, ART_H - 14), (ART_W + 2, ART_H - 14)], sil, 1.6, caps=False)
    elif kind == 'quarry':
        peaks = ridge(rng, horizon - 36, 26, rough=0.6, n=32)
        fill_below(p, peaks, far)
        # terraces cut into the hillside
        x0 = rng.uniform(20, 60)
        for k in range(5):
            y = horizon - 24 + k * 14
            c = mix(near, look.disc, 0.25) if k % 2 == 0 else near
            p.poly([(x0 - 30 - k * 10, y), (x0 + 90 + k * 12, y), (x0 + 96 + k * 12, y + 14),
                    (x0 - 36 - k * 10, y + 14)], fill=rgba(c))
            p.line([(x0 - 30 - k * 10, y), (x0 + 90 + k * 12, y)], rgba(mix(look.disc, (255, 255, 255), 0.4)),
                   0.8, caps=False)
        sil = rgba(look.sil)
        # a wooden crane and a block hanging from it
        cx = rng.uniform(120, 150)
        base = horizon + 46
        p.line([(cx, base), (cx, base - 80)], sil, 3)
        p.line([(cx - 6, base), (cx, base - 40)], sil, 2)
        p.line([(cx, base - 78), (cx - 56, base - 64)], sil, 2.4)
        p.line([(cx - 50, base - 66), (cx - 50, base - 38)], sil, 0.8, caps=False)
        p.poly([(cx - 58, base - 38), (cx - 42, base - 38), (cx - 42, base - 26), (cx - 58, base - 26)], fill=sil)
        fill_below(p, ridge(rng, base, 4, n=16), dark)
        for k in range(4):
            x = rng.uniform(10, 100)
            p.poly([(x, ART_H + 2), (x + 2, ART_H - 10), (x + 14, ART_H - 12), (x + 18, ART_H + 2)],
                   fill=rgba(mix(dark, look.hills, 0.4)))
    elif kind == 'cave':
        fill_below(p, ridge(rng, horizon - 20, 12, n=16), far)
        fill_below(p, ridge(rng, horizon + 10, 8, n=16), near)
        # the mouth of a cave frames the view: dark rock with a ragged arch
        arch = []
        for i in range(33):
            a = math.pi * i / 32
            r = 1 + rng.uniform(-0.06, 0.06)
            arch.append((88 - math.cos(a) * 72 * r, 200 - math.sin(a) * 170 * r))
        p.poly([(-2, 212), (-2, -2), (178, -2), (178, 212), (160, 212)] + arch[::-1] + [(16, 212)],
               fill=rgba(look.sil))
        for _ in range(9):    # stalactites
            x = rng.uniform(30, 146)
            y = 200 - math.sqrt(max(0, 1 - ((x - 88) / 72) ** 2)) * 170
            p.poly([(x - 5, y - 2), (x, y + rng.uniform(10, 26)), (x + 5, y - 2)], fill=rgba(look.sil))
        for _ in range(5):
            x = rng.uniform(40, 136)
            p.circle(x, rng.uniform(150, 200), rng.uniform(1.2, 2.4), fill=rgba(look.glow))
    elif kind == 'castle':
        fill_below(p, ridge(rng, horizon - 10, 10, n=16), far)
        hill = bezier((-4, horizon + 20), (88, horizon - 50), (180, horizon + 20), 24)
        fill_below(p, hill, near)
        castle(p, rng, 88 + rng.uniform(-14, 14), horizon - 12, 0.95, rgba(mix(near, dark, 0.75)),
               rgba(mix(look.gem, dark, 0.3)))
        fill_below(p, ridge(rng, horizon + 44, 6, n=16), dark)
    else:   # plains and desert
        if kind == 'desert':
            for k in range(4):
                y = horizon + k * 18
                c = mix(far, mix(look.hills, look.disc, 0.3), k / 3)
                dunes = [(x, y + 10 * math.sin(x / (30 + 10 * k) + rng.uniform(0, 6)))
                         for x in range(-2, 180, 6)]
                fill_below(p, dunes, c)
        else:
            for k in range(4):
                c = mix(far, near, k / 3)
                fill_below(p, ridge(rng, horizon + k * 16, 6 - k, rough=0.4, n=16), c)
                if k == 1 and look.kind == 'fire':
                    # the grass is burning along the hills, smoke rises
                    for _ in range(12):
                        x = rng.uniform(0, ART_W)
                        y = horizon + 16 + rng.uniform(-2, 4)
                        h = rng.uniform(6, 14)
                        p.poly([(x - 4, y), (x - 1, y - h * 0.6), (x, y - h), (x + 2, y - h * 0.5), (x + 4, y)],
                               fill=rgba(hexc('ffb040')))
                        p.poly([(x - 2, y), (x, y - h * 0.5), (x + 2, y)], fill=rgba(hexc('fff0a0')))
                    for _ in range(3):
                        x = rng.uniform(10, 166)
                        for j in range(5):
                            p.circle(x + j * 5, horizon + 6 - j * 14, 5 + j * 2.5,
                                     fill=rgba(mix(look.sky[1], (60, 50, 50), 0.35)))
            # a road running to the horizon
            rx = rng.uniform(60, 116)
            p.poly([(rx - 2, horizon + 22), (rx + 2, horizon + 22), (rx + 40, ART_H + 2), (rx - 20, ART_H + 2)],
                   fill=rgba(mix(near, look.disc, 0.3)))
            if rng.random() < 0.5:
                tx = rng.choice([34, 142])
                leafy(p, rng, tx, horizon + 60, rng.uniform(60, 80), rgba(look.sil), rgba(mix(look.sil, near, 0.3)))
            else:
                sx0 = rng.uniform(20, 50) if rx > 88 else rng.uniform(110, 140)
                for k in range(5):        # a ring of standing stones
                    x = sx0 + k * 8
                    h = rng.uniform(14, 26)
                    p.poly([(x - 3, horizon + 46), (x - 2.5, horizon + 46 - h), (x + 2.5, horizon + 46 - h - 2),
                            (x + 3, horizon + 46)], fill=rgba(look.sil))
                p.poly([(sx0 + 6, horizon + 24), (sx0 + 30, horizon + 22), (sx0 + 30, horizon + 26),
                        (sx0 + 6, horizon + 28)], fill=rgba(look.sil))
            for _ in range(40):
                x = rng.uniform(0, ART_W)
                y = rng.uniform(horizon + 52, ART_H + 4)
                h = 3 + (y - horizon) * 0.1
                p.line([(x, y), (x + rng.uniform(-2, 2), y - h)], rgba(mix(near, dark, 0.6)), 0.8,
                       caps=False)
    return p.result(), kind


# --- artefacts --------------------------------------------------------------------------

ARTEF_WORDS = [
    (('трезуб', 'вил'), 'trident'),
    (('якор',), 'anchor'),
    (('череп',), 'skull'),
    (('кольчуг', 'панцир', 'кирас', 'латы'), 'armour'),
    (('меч', 'клинок', 'кинжал', 'сабл', 'ножн'), 'sword'),
    (('кора',), 'shield'),
    (('щит',), 'shield'),
    (('корон', 'венец', 'диадем'), 'crown'),
    (('чаш', 'кубок', 'грааль', 'котел', 'котёл'), 'chalice'),
    (('посох', 'жезл', 'скипетр'), 'staff'),
    (('кольц', 'перстен'), 'ring'),
    (('книг', 'фолиант', 'свиток', 'гримуар', 'летопис'), 'tome'),
    (('зель', 'эликсир', 'настой', 'флакон', 'склян'), 'potion'),
    (('амулет', 'оберег', 'талисман', 'медальон', 'ожерел'), 'amulet'),
    (('сфер', 'шар', 'кристал', 'камен', 'око', 'глаз'), 'orb'),
    (('знам', 'штандарт', 'стяг', 'хоруг'), 'banner'),
    (('рог',), 'horn'),
    (('шлем',), 'helmet'),
]


# Kinds of artefact (table Artef) and the objects that may show them.
ARTEF_TYPES = [
    (('оруж',), ['sword', 'sword', 'trident']),
    (('доспех', 'брон'), ['shield', 'helmet', 'armour']),
    (('амулет', 'оберег', 'украш'), ['amulet', 'ring']),
    (('жезл', 'посох'), ['staff']),
    (('реликв',), ['chalice', 'crown', 'tome', 'orb', 'horn']),
]


def artef_kind(card, rng):
    name = card['name'].lower()
    for stems, kind in ARTEF_WORDS:
        if has(name, *stems):
            return kind
    sort = card.get('artef_name', '').lower()
    for stems, kinds in ARTEF_TYPES:
        if has(sort, *stems):
            return rng.choice(kinds)
    return rng.choice(['sword', 'shield', 'crown', 'chalice', 'staff', 'ring', 'tome',
                       'potion', 'amulet', 'orb', 'horn', 'helmet'])


def metal_tones(gold):
    if gold:
        return hexc('6b4810'), hexc('c8962a'), hexc('f8e08a')
    return hexc('3c444e'), hexc('9aa6b4'), hexc('f2f6fa')


def draw_artefact(p, rng, kind, look, gold):
    dark, mid, light = metal_tones(gold)
    steel = (hexc('4a5560'), hexc('aeb9c4'), hexc('f4f8fb'))
    gem = look.gem
    gem_l = mix(gem, (255, 255, 255), 0.55)
    ink = rgba(mix(dark, (0, 0, 0), 0.5))
    cx, cy = 88, 100

    def jewel(x, y, r):
        p.circle(x, y, r + 1, fill=ink)
        p.circle(x, y, r, fill=rgba(gem))
        p.circle(x - r * 0.35, y - r * 0.35, r * 0.35, fill=rgba(gem_l))

    if kind == 'sword':
        a = math.radians(rng.uniform(-18, 18))
        ux, uy = math.sin(a), -math.cos(a)
        nx, ny = -uy, ux

        def at(t, s):
            return (cx + ux * t + nx * s, cy + 20 + uy * t + ny * s)
        p.poly([at(0, -7), at(92, -7), at(108, 0), at(92, 7), at(0, 7)], fill=rgba(steel[1]),
               outline=ink, width=1.2)
        p.poly([at(0, -6), at(92, -6), at(106, 0), at(0, 0)], fill=rgba(steel[2]))
        p.line([at(4, 0), at(90, 0)], rgba(steel[0]), 1.0, caps=False)
        p.poly([at(-2, -28), at(6, -26), at(6, 26), at(-2, 28)], fill=rgba(mid), outline=ink, width=1.0)
        p.poly([at(-2, -28), at(2, -27), at(2, 27), at(-2, 28)], fill=rgba(light))
        p.poly([at(-40, -5), at(-2, -5), at(-2, 5), at(-40, 5)], fill=rgba(hexc('5a3418')), outline=ink,
               width=1.0)
        for k in range(5):
            p.line([at(-36 + k * 8, -5), at(-32 + k * 8, 5)], rgba(hexc('8a5a30')), 1.2, caps=False)
        x, y = at(-46, 0)
        jewel(x, y, 7)
    elif kind == 'shield':
        pts = [(cx - 46, cy - 56), (cx + 46, cy - 56), (cx + 44, cy + 4), (cx, cy + 66), (cx - 44, cy + 4)]
        p.poly(pts, fill=rgba(mid), outline=ink, width=1.4)
        inner = [(cx - 38, cy - 48), (cx + 38, cy - 48), (cx + 36, cy + 2), (cx, cy + 54), (cx - 36, cy + 2)]
        p.poly(inner, fill=rgba(mix(gem, (0, 0, 0), 0.25)))
        p.poly([(cx - 38, cy - 48), (cx, cy - 48), (cx, cy + 54), (cx - 36, cy + 2)],
               fill=rgba(mix(gem, (0, 0, 0), 0.05)))
        p.poly([(cx - 6, cy - 48), (cx + 6, cy - 48), (cx + 6, cy + 48), (cx, cy + 54), (cx - 6, cy + 48)],
               fill=rgba(light))
        p.poly([(cx - 38, cy - 18), (cx + 38, cy - 18), (cx + 37, cy - 8), (cx - 37, cy - 8)],
               fill=rgba(light))
        jewel(cx, cy - 13, 9)
        p.line([(cx - 44, cy - 54), (cx + 44, cy - 54)], rgba(light), 1.4, caps=False)
    elif kind == 'crown':
        base = cy + 30
        pts = [(cx - 52, base)]
        for i in range(9):
            x = cx - 56 + 14 * i
            pts.append((x, base - (62 if i % 2 == 0 else 28)))
        pts.append((cx + 52, base))
        p.poly(pts, fill=rgba(mid), outline=ink, width=1.4)
        p.poly([(cx - 52, base), (cx - 54, base - 20), (cx + 54, base - 20), (cx + 52, base)],
               fill=rgba(light), outline=ink, width=1.2)
        for i in range(0, 9, 2):
            x = cx - 56 + 14 * i
            p.circle(x, base - 64, 4.4, fill=rgba(light), outline=ink, width=0.8)
        for k in (-36, 0, 36):
            jewel(cx + k, base - 10, 6 if k else 8)
        p.poly([(cx - 50, base - 6), (cx - 50, base - 18), (cx - 44, base - 18), (cx - 44, base - 6)],
               fill=rgba(hexc('ffffff')))
    elif kind == 'chalice':
        p.ellipse(cx, cy + 62, 32, 8, fill=rgba(mid), outline=ink, width=1.2)
        p.poly([(cx - 7, cy + 58), (cx - 5, cy + 10), (cx + 5, cy + 10), (cx + 7, cy + 58)],
               fill=rgba(mid), outline=ink, width=1.0)
        p.circle(cx, cy + 26, 8, fill=rgba(light), outline=ink, width=1.0)
        bowl = bezier((cx - 44, cy - 44), (cx - 42, cy + 14), (cx, cy + 14), 14) + \
            bezier((cx, cy + 14), (cx + 42, cy + 14), (cx + 44, cy - 44), 14)
        p.poly(bowl, fill=rgba(mid), outline=ink, width=1.4)
        p.poly(bezier((cx - 38, cy - 40), (cx - 36, cy + 6), (cx - 10, cy + 9), 12) + [(cx - 20, cy - 40)],
               fill=rgba(light))
        p.ellipse(cx, cy - 44, 44, 9, fill=rgba(dark), outline=ink, width=1.2)
        p.ellipse(cx, cy - 42, 38, 6, fill=rgba(mix(gem, (0, 0, 0), 0.2)))
        for k in (-22, 0, 22):
            jewel(cx + k, cy - 14 + abs(k) * 0.2, 5)
    elif kind == 'staff':
        p.line([(cx + 22, cy + 100), (cx - 10, cy - 50)], ink, 9)
        p.line([(cx + 22, cy + 100), (cx - 10, cy - 50)], rgba(hexc('7a4a24')), 6)
        p.line([(cx + 20, cy + 98), (cx - 10, cy - 44)], rgba(hexc('a8703a')), 2, caps=False)
        for t in (0.2, 0.5):
            x, y = cx - 10 + 32 * t, cy - 50 + 150 * t
            p.ellipse(x, y, 6, 3, fill=rgba(mid), outline=ink, width=0.8)
        p.circle(cx - 12, cy - 66, 30, fill=rgba(mix(look.glow, look.disc, 0.5)))
        for k in range(3):      # metal claws holding the stone
            a = math.radians(-150 + 60 * k)
            p.line([(cx - 10, cy - 48), (cx - 12 + math.cos(a) * 22, cy - 66 + math.sin(a) * 22)], rgba(mid), 3.2)
        jewel(cx - 12, cy - 66, 14)
    elif kind == 'ring':
        p.ellipse(cx, cy + 14, 44, 40, fill=rgba(mid), outline=ink, width=1.4)
        p.ellipse(cx, cy + 18, 32, 28, fill=rgba(mix(look.sky[1], (0, 0, 0), 0.3)), outline=ink, width=1.2)
        p.ellipse(cx - 26, cy + 8, 6, 16, fill=rgba(light))
        p.poly([(cx - 18, cy - 24), (cx + 18, cy - 24), (cx + 12, cy - 10), (cx - 12, cy - 10)],
               fill=rgba(mid), outline=ink, width=1.0)
        jewel(cx, cy - 36, 16)
    elif kind == 'tome':
        cover = rgba(mix(gem, (0, 0, 0), 0.35))
        p.poly([(cx - 50, cy - 50), (cx + 46, cy - 60), (cx + 50, cy + 56), (cx - 46, cy + 66)],
               fill=rgba(hexc('f2e6c8')), outline=ink, width=1.2)
        p.poly([(cx - 56, cy - 54), (cx + 40, cy - 64), (cx + 44, cy + 52), (cx - 52, cy + 62)],
               fill=cover, outline=ink, width=1.4)
        p.poly([(cx - 56, cy - 54), (cx - 44, cy - 55), (cx - 40, cy + 61), (cx - 52, cy + 62)],
               fill=rgba(mix(gem, (0, 0, 0), 0.6)))
        for (x, y) in ((cx - 36, cy - 50), (cx + 30, cy - 57), (cx + 34, cy + 46), (cx - 32, cy + 52)):
            p.poly([(x - 6, y), (x, y - 6), (x + 6, y), (x, y + 6)], fill=rgba(mid))
        p.circle(cx - 4, cy + 2, 20, fill=rgba(mid), outline=ink, width=1.0)
        jewel(cx - 4, cy + 2, 10)
        p.poly([(cx + 42, cy - 6), (cx + 54, cy - 8), (cx + 55, cy + 12), (cx + 43, cy + 14)],
               fill=rgba(mid), outline=ink, width=0.8)
    elif kind == 'potion':
        body = rgba(mix(gem, (255, 255, 255), 0.1))
        p.circle(cx, cy + 24, 40, fill=ink)
        p.circle(cx, cy + 24, 38, fill=rgba(mix(look.sky[1], (255, 255, 255), 0.2)))
        p.poly([(cx - 38, cy + 20)] + [(cx + 38 * math.cos(a), cy + 24 + 38 * math.sin(a))
                                        for a in [math.pi * k / 16 for k in range(17)]], fill=body)
        p.poly([(cx - 10, cy - 40), (cx + 10, cy - 40), (cx + 10, cy - 12), (cx - 10, cy - 12)],
               fill=rgba(mix(look.sky[1], (255, 255, 255), 0.2)), outline=ink, width=1.2)
        p.poly([(cx - 12, cy - 56), (cx + 12, cy - 56), (cx + 10, cy - 40), (cx - 10, cy - 40)],
               fill=rgba(hexc('8a5a30')), outline=ink, width=1.0)
        p.ellipse(cx - 18, cy + 8, 6, 12, fill=rgba(hexc('ffffff')))
        for k in range(4):
            p.circle(cx + rng.uniform(-20, 20), cy + rng.uniform(26, 50), rng.uniform(2, 4),
                     outline=rgba(gem_l), width=1.0)
    elif kind == 'amulet':
        chain = bezier((cx - 50, cy - 80), (cx, cy + 10), (cx + 50, cy - 80), 24)
        for x, y in chain[::2]:
            p.ellipse(x, y, 3.2, 2.4, outline=rgba(mid), width=1.2)
        pts = []
        for i in range(16):
            a = 2 * math.pi * i / 16
            r = 36 if i % 2 == 0 else 28
            pts.append((cx + r * math.cos(a), cy + 22 + r * math.sin(a)))
        p.poly(pts, fill=rgba(mid), outline=ink, width=1.2)
        p.circle(cx, cy + 22, 24, fill=rgba(light), outline=ink, width=1.0)
        jewel(cx, cy + 22, 16)
    elif kind == 'orb':
        p.poly([(cx - 34, cy + 70), (cx - 20, cy + 40), (cx + 20, cy + 40), (cx + 34, cy + 70)],
               fill=rgba(mid), outline=ink, width=1.2)
        for k in range(-1, 2):
            p.line([(cx + k * 14, cy + 42), (cx + k * 20, cy + 24)], rgba(mid), 3)
        p.radial(cx, cy, 40, mix(gem, (255, 255, 255), 0.7), mix(gem, (0, 0, 0), 0.3), steps=14)
        p.circle(cx, cy, 40, outline=ink, width=1.2)
        p.ellipse(cx - 14, cy - 18, 10, 6, fill=rgba(hexc('ffffff')))
    elif kind == 'banner':
        p.line([(cx - 40, cy + 100), (cx - 40, cy - 80)], rgba(hexc('5a3418')), 5)
        p.circle(cx - 40, cy - 82, 5, fill=rgba(mid))
        cloth = [(cx - 38, cy - 70)] + bezier((cx - 38, cy - 70), (cx, cy - 84), (cx + 50, cy - 66), 10) + \
            [(cx + 50, cy + 30), (cx + 6, cy + 10), (cx - 38, cy + 30)]
        p.poly(cloth, fill=rgba(mix(gem, (0, 0, 0), 0.2)), outline=ink, width=1.2)
        p.circle(cx + 6, cy - 28, 18, fill=rgba(mid), outline=ink, width=1.0)
        jewel(cx + 6, cy - 28, 8)
    elif kind == 'horn':
        horn = bezier((cx - 50, cy - 40), (cx - 30, cy + 60), (cx + 56, cy + 10), 20)
        p.tube(horn, 10, 34, ink)
        p.tube(horn, 7, 30, rgba(hexc('e8d8b0')))
        for t in (0.3, 0.6, 0.9):
            x, y = horn[int(t * 20)]
            p.circle(x, y, 6 + 12 * t, outline=rgba(mid), width=3)
        x, y = horn[-1]
        p.ellipse(x, y, 10, 17, fill=rgba(dark), outline=rgba(mid), width=2)
    elif kind == 'skull':
        bone, shade = hexc('efe6cc'), hexc('b8aa88')
        p.poly(bezier((cx - 40, cy + 10), (cx - 48, cy - 62), (cx, cy - 62), 14) +
               bezier((cx, cy - 62), (cx + 48, cy - 62), (cx + 40, cy + 10), 14) +
               [(cx + 26, cy + 22), (cx + 24, cy + 44), (cx - 24, cy + 44), (cx - 26, cy + 22)],
               fill=rgba(bone), outline=ink, width=1.4)
        p.poly(bezier((cx + 36, cy + 6), (cx + 42, cy - 40), (cx + 10, cy - 56), 10) + [(cx + 26, cy + 20)],
               fill=rgba(shade))
        for side in (-1, 1):
            p.ellipse(cx + side * 17, cy - 6, 12, 13, fill=rgba(hexc('2a1c14')))
            p.circle(cx + side * 17, cy - 4, 4, fill=rgba(gem))
        p.poly([(cx, cy + 10), (cx - 6, cy + 22), (cx + 6, cy + 22)], fill=rgba(hexc('2a1c14')))
        for k in range(5):
            x = cx - 16 + k * 8
            p.line([(x, cy + 30), (x, cy + 44)], ink, 1.2, caps=False)
        # a cord and beads: this skull is worn as a charm
        for k in range(9):
            a = math.pi * (1.1 + 0.8 * k / 8)
            p.circle(cx + math.cos(a) * 70, cy - 10 + math.sin(a) * 70, 3.4, fill=rgba(mid), outline=ink,
                     width=0.6)
    elif kind == 'trident':
        a = rng.uniform(-12, 12)
        shaft = turn([(cx, cy + 110), (cx, cy - 36)], cx, cy, a)
        p.line(shaft, ink, 7)
        p.line(shaft, rgba(hexc('6a4424')), 4.4)
        head = [(cx - 30, cy - 40), (cx - 30, cy - 80), (cx - 36, cy - 78), (cx - 26, cy - 100), (cx - 22, cy - 78),
                (cx - 24, cy - 48), (cx - 6, cy - 50), (cx - 6, cy - 94), (cx - 12, cy - 92), (cx, cy - 118),
                (cx + 12, cy - 92), (cx + 6, cy - 94), (cx + 6, cy - 50), (cx + 24, cy - 48), (cx + 22, cy - 78),
                (cx + 26, cy - 100), (cx + 36, cy - 78), (cx + 30, cy - 80), (cx + 30, cy - 40), (cx + 8, cy - 30),
                (cx - 8, cy - 30)]
        p.poly(turn(head, cx, cy, a), fill=rgba(mid), outline=ink, width=1.2)
        p.poly(turn([(cx - 4, cy - 50), (cx - 4, cy - 92), (cx, cy - 112), (cx, cy - 50)], cx, cy, a),
               fill=rgba(light))
        x, y = turn([(cx, cy - 38)], cx, cy, a)[0]
        jewel(x, y, 7)
    elif kind == 'anchor':
        p.line([(cx, cy - 60), (cx, cy + 56)], ink, 11)
        p.line([(cx, cy - 60), (cx, cy + 56)], rgba(steel[1]), 7)
        p.line([(cx - 2, cy - 56), (cx - 2, cy + 50)], rgba(steel[2]), 2, caps=False)
        p.line([(cx - 30, cy - 40), (cx + 30, cy - 40)], ink, 9)
        p.line([(cx - 30, cy - 40), (cx + 30, cy - 40)], rgba(steel[1]), 5)
        p.circle(cx, cy - 70, 13, outline=ink, width=7)
        p.circle(cx, cy - 70, 13, outline=rgba(steel[1]), width=4)
        arm = bezier((cx - 56, cy + 14), (cx - 44, cy + 66), (cx, cy + 64), 14) + \
            bezier((cx, cy + 64), (cx + 44, cy + 66), (cx + 56, cy + 14), 14)
        p.line(arm, ink, 12)
        p.line(arm, rgba(steel[1]), 8)
        for side in (-1, 1):
            x = cx + side * 56
            p.poly([(x - 10, cy + 24), (x, cy + 2), (x + 10, cy + 24)], fill=rgba(steel[1]), outline=ink, width=1.0)
        # seaweed and a chain of the drowned
        for k in range(8):
            x, y = cx + 20 + k * 7, cy - 66 + k * 10 + 6 * math.sin(k)
            p.ellipse(x, y, 3.6, 2.4, outline=rgba(steel[0]), width=1.4)
        p.line(bezier((cx + 8, cy + 40), (cx + 30, cy + 10), (cx + 10, cy - 20), 10), rgba(hexc('3f7a4a')), 2.4)
    elif kind == 'armour':
        body = [(cx - 30, cy - 58), (cx - 12, cy - 52), (cx, cy - 44), (cx + 12, cy - 52), (cx + 30, cy - 58),
                (cx + 56, cy - 44), (cx + 64, cy - 6), (cx + 44, cy - 2), (cx + 40, cy + 60), (cx - 40, cy + 60),
                (cx - 44, cy - 2), (cx - 64, cy - 6), (cx - 56, cy - 44)]
        p.poly(body, fill=rgba(steel[1]), outline=ink, width=1.4)
        # rows of rings
        for r in range(10):
            y = cy - 40 + r * 10
            for k in range(-7, 8):
                x = cx + k * 6 + (3 if r % 2 else 0)
                if abs(x - cx) < 40 + (16 if r < 4 else 0):
                    p.circle(x, y, 3, outline=rgba(steel[0]), width=0.8)
        p.poly([(cx - 40, cy + 50), (cx + 40, cy + 50), (cx + 40, cy + 60), (cx - 40, cy + 60)], fill=rgba(mid),
               outline=ink, width=0.8)
        for k in range(-2, 3):
            jewel(cx + k * 16, cy - 22 + abs(k) * 4, 4.5)
    else:   # helmet
        dome = bezier((cx - 46, cy + 40), (cx - 50, cy - 60), (cx, cy - 60), 14) + \
            bezier((cx, cy - 60), (cx + 50, cy - 60), (cx + 46, cy + 40), 14)
        p.poly(dome, fill=rgba(steel[1]), outline=ink, width=1.4)
        p.poly(bezier((cx - 40, cy + 30), (cx - 44, cy - 50), (cx - 4, cy - 54), 12) + [(cx - 10, cy + 30)],
               fill=rgba(steel[2]))
        p.poly([(cx - 30, cy - 4), (cx + 30, cy - 4), (cx + 30, cy + 4), (cx - 30, cy + 4)], fill=ink)
        p.poly([(cx - 4, cy - 4), (cx + 4, cy - 4), (cx + 3, cy + 36), (cx - 3, cy + 36)],
               fill=rgba(mid), outline=ink, width=0.8)
        p.poly([(cx - 4, cy - 60), (cx + 4, cy - 60), (cx + 4, cy - 10), (cx - 4, cy - 10)], fill=rgba(mid))
        for side in (-1, 1):
            p.limb((cx + side * 40, cy - 30), (cx + side * 70, cy - 40), (cx + side * 66, cy - 84), 12, 3,
                   rgba(hexc('e8d8b0')))
        jewel(cx, cy - 30, 6)


def artefact_scene(card, look, rng, gold):
    p = Pen(ART_W, ART_H, CS)
    cx, cy = 88, 100
    deep = mix(look.sky[0], (0, 0, 0), 0.2)
    p.poly([(-2, -2), (ART_W + 2, -2), (ART_W + 2, ART_H + 2), (-2, ART_H + 2)], fill=rgba(deep))
    # a sunburst of alternating rays
    n = 24
    rot = rng.uniform(0, math.pi / n)
    for k in range(n):
        a0 = rot + 2 * math.pi * k / n
        a1 = a0 + math.pi / n
        p.poly([(cx, cy), (cx + math.cos(a0) * 220, cy + math.sin(a0) * 220),
                (cx + math.cos(a1) * 220, cy + math.sin(a1) * 220)], fill=rgba(look.sky[1]))
    for i, r in enumerate((84, 66, 50)):
        p.circle(cx, cy, r, fill=rgba(mix(look.sky[1], look.sky[-1], 0.3 + 0.25 * i)))
    motes(p, rng, look, n=10)
    # a stone pedestal
    stone = mix(look.ground, (128, 120, 110), 0.35)
    p.poly([(cx - 58, ART_H + 2), (cx - 46, 178), (cx + 46, 178), (cx + 58, ART_H + 2)],
           fill=rgba(stone))
    p.poly([(cx - 54, 172), (cx + 54, 172), (cx + 54, 180), (cx - 54, 180)],
           fill=rgba(mix(stone, (255, 255, 255), 0.2)))
    p.poly([(cx - 58, 190), (cx + 58, 190), (cx + 58, 194), (cx - 58, 194)], fill=rgba(mix(stone, (0, 0, 0), 0.3)))
    kind = artef_kind(card, rng)
    # the object casts a soft glow
    obj = Pen(ART_W, ART_H, CS)
    draw_artefact(obj, rng, kind, look, gold)
    alpha = obj.img.getchannel('A')
    halo = alpha.filter(ImageFilter.MaxFilter(9)).filter(ImageFilter.GaussianBlur(8))
    p.img.paste(Image.new('RGBA', p.img.size, rgba(look.glow)), (0, 0), halo.point(lambda v: int(v * 0.7)))
    p.img.alpha_composite(obj.img)
    return p.result(), kind


# --- frame and name ------------------------------------------------------------------------

FRAMES = {
    # dark edge, body, light bevel
    2: (hexc('5e3e0c'), hexc('c99a2e'), hexc('fbe6a0')),     # gold cards
    1: (hexc('444b55'), hexc('a6afba'), hexc('f4f6f8')),     # silver cards
}


def frame(card_type, look):
    dark, mid, light = FRAMES.get(card_type, FRAMES[1])
    s = CS
    W, H = CARD_W * s, CARD_H * s
    # a polished band: light - body - dark - body - light, diagonally
    grad = Image.linear_gradient('L').resize((W + H, W + H))
    grad = grad.rotate(45, resample=Image.BILINEAR).crop((H // 2, H // 2, H // 2 + W, H // 2 + H))
    lut = []
    for v in range(256):
        t = v / 255
        wave = 0.5 + 0.5 * math.cos(t * math.pi * 3)
        lut.append(int(round(wave * 6)) / 6)
    metal = Image.new('RGB', (W, H))
    bands = grad.point([int(l * 255) for l in lut])
    metal = Image.merge('RGB', [bands.point([int(mix(mid, light, v / 255 * 0.9)[i] if v > 127 else
                                                  mix(dark, mid, 0.35 + v / 255 * 1.3)[i])
                                              for v in range(256)]) for i in range(3)])
    card = Image.new('RGBA', (W, H), (0, 0, 0, 0))
    shape = Image.new('L', (W, H), 0)
    ImageDraw.Draw(shape).rounded_rectangle([0, 0, W - 1, H - 1], radius=11 * s, fill=255)
    card.paste(metal, (0, 0), shape)
    d = ImageDraw.Draw(card)
    d.rounded_rectangle([0, 0, W - 1, H - 1], radius=11 * s, outline=rgba(dark), width=int(1.4 * s))
    d.rounded_rectangle([3 * s, 3 * s, W - 3 * s - 1, H - 3 * s - 1], radius=8 * s,
                        outline=rgba(mix(dark, mid, 0.4)), width=s)
    # recessed windows: dark at the top-left, light at the bottom-right
    for x0, y0, x1, y1 in ((ART_X, ART_Y, ART_X + ART_W, ART_Y + ART_H), PLATE):
        d.rectangle([(x0 - 2) * s, (y0 - 2) * s, (x1 + 2) * s, (y1 + 2) * s], fill=rgba(light))
        d.rectangle([(x0 - 2) * s, (y0 - 2) * s, (x1 + 1) * s, (y1 + 1) * s], fill=rgba(dark))
    # corner ornaments
    for x, y in ((6, 6), (CARD_W - 6, 6), (6, CARD_H - 6), (CARD_W - 6, CARD_H - 6)):
        if card_type == 2:
            d.polygon([((x - 4) * s, y * s), (x * s, (y - 4) * s), ((x + 4) * s, y * s), (x * s, (y + 4) * s)],
                      fill=rgba(light), outline=rgba(dark))
        else:
            d.ellipse([(x - 2.6) * s, (y - 2.6) * s, (x + 2.6) * s, (y + 2.6) * s], fill=rgba(light),
                      outline=rgba(dark), width=s // 2 + 1)
    return card


def element_gem(img, look, card_type):
    """A gem of the element's colour set into the top of the frame."""
    dark, mid, light = FRAMES.get(card_type, FRAMES[1])
    p = Pen(CARD_W, CARD_H, 4)
    cx, cy = CARD_W / 2, ART_Y - 1
    p.ellipse(cx, cy, 14, 8, fill=rgba(dark))
    p.ellipse(cx, cy, 12.6, 6.8, fill=rgba(light))
    p.ellipse(cx, cy, 10.6, 5.2, fill=rgba(mix(look.gem, (0, 0, 0), 0.35)))
    p.ellipse(cx + 0.6, cy + 0.6, 8.4, 3.8, fill=rgba(look.gem))
    p.ellipse(cx - 4, cy - 1.6, 3, 1.4, fill=rgba(mix(look.gem, (255, 255, 255), 0.7)))
    img.alpha_composite(p.result())


def name_plate(img, name, card_type):
    dark = FRAMES.get(card_type, FRAMES[1])[0]
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = PLATE
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=rgba(hexc('f1e4c0')))
    d.rectangle([x0, y0, x1 - 1, y0 + 1], fill=rgba(hexc('d8c698')))
    d.rectangle([x0, y1 - 3, x1 - 1, y1 - 1], fill=rgba(hexc('fbf2dc')))
    # thin lines and dots of a scribe's border
    for x in (x0 + 5, x1 - 6):
        d.rectangle([x - 1, (y0 + y1) // 2 - 1, x + 1, (y0 + y1) // 2 + 1], fill=rgba(mix(dark, (255, 255, 255), 0.2)))
    room = (x1 - x0) - 26
    lines, fnt = fit_name(name, room, y1 - y0 - 4)
    ink = rgba(hexc('2a1808'))
    cy = (y0 + y1) / 2
    lh = fnt.size * 1.08
    for i, line in enumerate(lines):
        y = cy + (i - (len(lines) - 1) / 2) * lh
        d.text(((x0 + x1) / 2, y), line, font=fnt, fill=ink, anchor='mm')


def fit_name(name, room, height):
    """The largest DejaVu Sans Bold (then Condensed) that fits the plate,
    on one line if possible, else on two."""
    for fname in ('DejaVuSans-Bold.ttf', 'DejaVuSansCondensed-Bold.ttf'):
        for size in range(15, 10, -1):
            f = font(fname, size)
            if f.getlength(name) <= room:
                return [name], f
    words = name.split()
    if len(words) > 1:
        best = None
        for i in range(1, len(words)):
            a, b = ' '.join(words[:i]), ' '.join(words[i:])
            f0 = font('DejaVuSansCondensed-Bold.ttf', 12)
            w = max(f0.getlength(a), f0.getlength(b))
            if best is None or w < best[0]:
                best = (w, [a, b])
        for size in range(13, 8, -1):
            f = font('DejaVuSansCondensed-Bold.ttf', size)
            if max(f.getlength(s) for s in best[1]) <= room and size * 2.2 <= height + 4:
                return best[1], f
    for size in range(10, 5, -1):
        f = font('DejaVuSansCondensed-Bold.ttf', size)
        if f.getlength(name) <= room:
            return [name], f
    return [name], font('DejaVuSansCondensed-Bold.ttf', 6)


def card_picture(card):
    """The whole picture of one card, as an RGBA image."""
    rng = random.Random(card['index'] * 7919 + 17)
    look = look_for(card['elem_index'], card['elem_name'])
    gold = card['type'] == 2
    if card['area'] != -1:
        art, kind = land_scene(card, look, rng)
    elif card['artefact'] != -1:
        art, kind = artefact_scene(card, look, rng, gold)
    else:
        art, kind = creature_scene(card, look, rng)
    img = frame(card['type'], look).resize((CARD_W, CARD_H), Image.BOX)
    img.paste(art, (ART_X, ART_Y))
    element_gem(img, look, card['type'])
    name_plate(img, card['name'], card['type'])
    return img, kind


# --- the card list ---------------------------------------------------------------------------

CARD_QUERY = '''
    SELECT c.card_index, c.card_name, c.card_elements, e.elem_name, c.card_type,
           c.image, a.area, a.artefact, a.ghost, a.hero, ar.area_name, f.Move,
           af.artef_name
      FROM Cards c
      LEFT JOIN Elements e ON e.elem_index = c.card_elements
      LEFT JOIN Addit a ON a.card_index = c.card_index
      LEFT JOIN Area ar ON ar.area_index = a.area
      LEFT JOIN Artef af ON af.artef_index = a.artefact
      LEFT JOIN Fulls f ON f.card_index = c.card_index
     WHERE c.image IS NOT NULL AND c.image <> ''
     ORDER BY c.card_index
'''


def load_cards():
    """Cards of the sample database, one per distinct picture file."""
    db = sqlite3.connect(':memory:')
    for name in DB_FILES:
        with open(os.path.join(DB, name), encoding='utf-8') as fh:
            db.executescript(fh.read())
    seen, cards = set(), []
    for row in db.execute(CARD_QUERY):
        (idx, name, elem, elem_name, ctype, image, area, artef, ghost_, hero,
         area_name, move, artef_name) = row
        key = image.replace('\\', '/').lower()
        if key in seen:
            continue      # a reprint shares the picture of its first printing
        seen.add(key)
        cards.append(dict(index=idx, name=name, elem_index=elem, elem_name=elem_name or '',
                          type=ctype, image=image.replace('\\', '/'),
                          area=-1 if area is None else area,
                          artefact=-1 if artef is None else artef,
                          ghost=-1 if ghost_ is None else ghost_,
                          hero=-1 if hero is None else hero,
                          area_name=area_name or '', artef_name=artef_name or '',
                          move=move))
    return cards


def make_cards(cards, verbose=False):
    written = set()
    for card in cards:
        img, kind = card_picture(card)
        path = os.path.join(HTML, *card['image'].split('/'))
        save_gif(img, path, colors=96)
        written.add(os.path.normcase(os.path.abspath(path)))
        if verbose:
            print('%-14s %-10s %s' % (card['image'], kind, card['name']))
    # pictures of cards that are no longer in the database
    for folder in {os.path.dirname(p) for p in written}:
        for name in sorted(os.listdir(folder)):
            path = os.path.normcase(os.path.abspath(os.path.join(folder, name)))
            if name.lower().endswith('.gif') and path not in written:
                os.remove(path)
                print('make-pictures: removed %s' % path)


def main():
    make_symbols()
    missing = [n for n in DB_FILES if not os.path.exists(os.path.join(DB, n))]
    if missing:
        sys.exit('make-pictures: the database files are missing: %s' % ', '.join(missing))
    make_cards(load_cards(), verbose='-v' in sys.argv)


if __name__ == '__main__':
    main()
