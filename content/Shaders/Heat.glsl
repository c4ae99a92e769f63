// The patient's warmth, in bands of colour. It is painted by place in the world, so the picture stays where it is while
// the window moves over it.
uniform vec4 _Points[7];     // x, y and temperature: 1.5 is well, 3.4 as hot as it gets.
uniform vec4 _Properties[7]; // Width and height.

const float kRoom = 0.7;
const vec3 kBands[8] = vec3[](vec3(0.07, 0.08, 0.16), vec3(0.14, 0.22, 0.42), vec3(0.25, 0.53, 0.71),
                              vec3(0.55, 0.33, 0.55), vec3(0.78, 0.27, 0.30), vec3(1.00, 0.45, 0.25),
                              vec3(1.00, 0.80, 0.40), vec3(1.00, 0.97, 0.86));

// Overlapping sources blend, but are never much hotter together than the hottest alone.
float Temperature(vec2 place) {
    float sum = 0.0;
    for (int index = 0; index < 7; ++index) {
        vec2 offset = (place - _Points[index].xy) / max(_Properties[index].xy, 0.01);
        float warmth = max(_Points[index].z - kRoom, 0.0) * exp(-1.7 * dot(offset, offset));
        warmth *= warmth;
        sum += warmth * warmth * warmth;
    }
    return kRoom + pow(sum, 1.0 / 6.0);
}

vec4 Shade() {
    vec2 shimmer = 0.05 * sin(3.5 * world.yx + vec2(2.3, 1.7) * time);
    float level = clamp((Temperature(world.xy + shimmer) - kRoom) * 2.9, 0.0, 6.999);
    int band = int(level);
    vec3 color = mix(kBands[band], kBands[band + 1], smoothstep(0.42, 0.58, fract(level)));
    return vec4(color, 1.0) * 0.8 * tint.a;
}
