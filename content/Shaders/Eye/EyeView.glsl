// What the patient sees, through the lens of the eye: warm, darker and softer at the rim. The parameters are the
// vision module's faults and moods.
uniform float _HsvShift;             // Turns every hue by this many degrees.
// 1 the picture as it comes; toward 0 it fades into pale: a grey of each pixel's brightest channel, lifted 35% of the
// way to white. So a picture that has no colour left still grows paler and lighter as it falls.
uniform float _HsvSaturation;
uniform float _GlitchAmount;         // 0 none to 8: bands of rows tear sideways and the colours split.
uniform float _WarpStrength;         // How far the picture sways sideways, in parts of its width.
uniform float _RoundWaveStrength;    // 0 to 1: rings run out from the middle and bend the picture.
// Three gates, 0 shut to 1 open, through which the hues reach the patient: each family of hues needs both of its own.
// The warm hues (red to yellow) pass the first and second, the greens the first and third, the cool hues (cyan to
// violet) the second and third. So all three shut is grey, shutting one alone lets one family through, and what does
// not get through is the grey of its own brightness.
uniform float _ColorChangeTolerance;
uniform float _ColorChangeTolerance2;
uniform float _ColorChangeTolerance3;

vec3 ToHsv(vec3 c) {
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-5)), d / (q.x + 1e-5), q.x);
}

vec3 ToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

float Noise(float x) {
    return fract(sin(x * 91.17) * 43758.55);
}

// Each effect stands behind a test of its parameters, so that one at rest is compiled away.
vec4 Shade() {
    vec2 place = uv;
    vec2 fromMiddle = place - 0.5;
    float radius = length(fromMiddle * vec2(16.0 / 9.0, 1.0));
    if (_RoundWaveStrength != 0.0)
        place += fromMiddle * sin(radius * 40.0 - time * 6.0) * 0.02 * _RoundWaveStrength;
    if (_WarpStrength != 0.0)
        place.x += sin(place.y * 14.0 + time * 3.0) * _WarpStrength;
    vec4 color;
    if (_GlitchAmount != 0.0) {
        float band = floor(place.y * 24.0 + floor(time * 12.0) * 7.0);
        float tear = step(0.7, Noise(band)) * (Noise(band + 3.0) - 0.5) * 0.02 * _GlitchAmount;
        float split = 0.0015 * _GlitchAmount;
        color = texture(picture, place + vec2(tear, 0.0));
        color.r = texture(picture, place + vec2(tear + split, 0.0)).r;
        color.b = texture(picture, place + vec2(tear - split, 0.0)).b;
    } else {
        color = texture(picture, place);
    }

    vec3 rgb = color.rgb / max(color.a, 1e-4);
    vec3 pale = vec3(mix(max(rgb.r, max(rgb.g, rgb.b)), 1.0, 0.35));
    if (_HsvShift != 0.0) {
        vec3 hsv = ToHsv(rgb);
        hsv.x = fract(hsv.x + _HsvShift / 360.0);
        rgb = ToRgb(hsv);
    }
    vec3 grey = vec3(dot(rgb, vec3(0.299, 0.587, 0.114)));
    if (_ColorChangeTolerance == 0.0 && _ColorChangeTolerance2 == 0.0 && _ColorChangeTolerance3 == 0.0) {
        rgb = grey;
    } else if (_ColorChangeTolerance < 1.0 || _ColorChangeTolerance2 < 1.0 || _ColorChangeTolerance3 < 1.0) {
        float hue = ToHsv(rgb).x;
        float warm = 1.0 - smoothstep(0.12, 0.2, min(hue, 1.0 - hue));
        float green = 1.0 - smoothstep(0.08, 0.14, abs(hue - 1.0 / 3.0));
        float cool = clamp(1.0 - warm - green, 0.0, 1.0);
        float through = warm * _ColorChangeTolerance * _ColorChangeTolerance2 +
                        green * _ColorChangeTolerance * _ColorChangeTolerance3 +
                        cool * _ColorChangeTolerance2 * _ColorChangeTolerance3;
        rgb = mix(grey, rgb, clamp(through, 0.0, 1.0));
    }
    if (_HsvSaturation < 1.0)
        rgb = mix(pale, rgb, clamp(_HsvSaturation, 0.0, 1.0));

    float rim = smoothstep(0.55, 1.05, radius);
    rgb = mix(rgb * vec3(1.04, 1.0, 0.94), vec3(0.07, 0.08, 0.12), rim * 0.85);
    return vec4(rgb * color.a, color.a) * tint;
}
