// Turns the picture into glyphs. The picture comes one pixel to a cell (the profile draws it at that many rows first),
// so each cell reads its colour once, and draws the glyph of the ramp " .:;+o*#%@" that matches its brightness, in its
// own colour, on screen black. A cell is six steps square: a gap at its left and top, and five dots. The profile draws
// each step as one pixel, which are blown up sharp, so that this runs on a few pixels to a cell rather than on all.
uniform float weight;      // 0 the cells' colours, 1 only glyphs.
uniform float _Depth;      // How many glyphs of the ramp are used, 2 to 10; fewer look more broken.
uniform vec4 _GlyphColor;  // Multiplies the ink; white keeps each cell's own colour, a little lightened.
uniform vec4 _Ground;      // Behind the glyphs, lit a little by the cell's colour.

// Five by five dots, the top row in the highest bits.
const int kGlyphs[10] = int[](0, 4, 131200, 131208, 145536, 476608, 22511061, 11512810, 27070835, 15455982);

vec4 Shade() {
    ivec2 cells = textureSize(picture, 0);
    vec2 inCells = uv * vec2(cells);
    ivec2 cell = min(ivec2(inCells), cells - 1);
    vec2 inCell = fract(inCells);
    vec4 color = texelFetch(picture, cell, 0);
    float brightness = smoothstep(0.08, 0.6, dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    float steps = clamp(floor(_Depth), 2.0, 10.0);
    int glyph = int(floor(brightness * (steps - 1.0) + 0.5) * 9.0 / (steps - 1.0) + 0.5);
    ivec2 dot = ivec2(min(floor(inCell * 6.0), 5.0)) - 1;
    bool ink = dot.x >= 0 && dot.y >= 0 && ((kGlyphs[glyph] >> (24 - dot.y * 5 - dot.x)) & 1) == 1;
    vec3 lifted = min(color.rgb / max(max(color.r, max(color.g, color.b)), 0.001) * (0.6 + 0.4 * brightness), 1.0);
    vec4 ground = vec4(_Ground.rgb + color.rgb * 0.15, 1.0);
    vec4 glyphs = ink ? vec4(mix(lifted, vec3(1.0), 0.3), 1.0) * _GlyphColor : ground;
    return mix(color, glyphs, clamp(weight, 0.0, 1.0));
}
