// A gleam that sweeps across a picture again and again, to say "pick me up". _ShineFade is its strength, from 0 to 1.
uniform float _ShineFade;

vec4 Shade() {
    vec4 color = texture(picture, uv) * tint;
    float front = 2.4 - 3.4 * fract(time / 1.5);
    float gleam = 1.0 - smoothstep(0.1, 0.2, abs(0.5 * uv.x + 1.0 - uv.y - front));
    float pulse = 0.12 + 0.12 * sin(4.189 * time);
    return vec4(mix(color.rgb, color.aaa, _ShineFade * max(0.9 * gleam, pulse)), color.a);
}
