// A memory not yet clear: the picture blurs, drains towards sepia and grains, more the further off it is.
uniform float weight;

vec4 Shade() {
    vec2 reach = vec2(0.005, 0.008) * weight;
    vec4 sum = 0.4 * texture(picture, uv);
    sum += 0.15 * (texture(picture, uv + reach) + texture(picture, uv - reach) +
                   texture(picture, uv + vec2(reach.x, -reach.y)) + texture(picture, uv - vec2(reach.x, -reach.y)));
    float grey = dot(sum.rgb, vec3(0.299, 0.587, 0.114));
    vec3 sepia = vec3(grey * 1.07, grey * 0.93, grey * 0.74);
    float grain = fract(sin(dot(floor(uv * 540.0) + floor(time * 12.0), vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    return vec4(mix(sum.rgb, sepia, 0.7 * weight) + grain * 0.1 * weight, sum.a);
}
