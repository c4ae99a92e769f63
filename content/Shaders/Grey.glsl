// Drains the picture of its colour.
uniform float weight;

vec4 Shade() {
    vec4 color = texture(picture, uv);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(color.rgb, vec3(grey), weight), color.a);
}
