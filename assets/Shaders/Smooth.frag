// Softens the stair-steps along the edges of the world's picture, which is drawn with one sample a pixel.
// The four neighbours tell which way an edge runs; where they differ enough, the pixel is blended with the picture a
// little way along the edge on both sides, and not across it.
uniform sampler2D uPicture;
uniform vec2 uPixel;  // one pixel, in texture coordinates

in vec2 vUv;
out vec4 oColor;

const vec3 kLuma = vec3(0.3, 0.59, 0.11);
const float kReach = 3.0;          // pixels along the edge, at the most
const float kFlatContrast = 0.05;  // too little difference to be an edge worth softening

float Luma(ivec2 offset) {
    return dot(texelFetch(uPicture, ivec2(gl_FragCoord.xy) + offset, 0).rgb, kLuma);
}

void main() {
    // Whole pixels are read plainly, which a software rasteriser does faster than it filters.
    float n = Luma(ivec2(0, 1)), s = Luma(ivec2(0, -1)), e = Luma(ivec2(1, 0)), w = Luma(ivec2(-1, 0));

    // Across the edge is where the brightness changes most; along it, at right angles, it changes least.
    vec2 across = vec2(e - w, n - s);
    float contrast = max(max(n, s), max(e, w)) - min(min(n, s), min(e, w));
    vec2 along = vec2(-across.y, across.x) / (min(abs(across.x), abs(across.y)) + 0.25 * contrast + 1e-4);
    along = clamp(along, -kReach, kReach) * step(kFlatContrast, contrast) * 0.5 * uPixel;

    // Where there is no edge both reads land on the pixel itself.
    oColor = 0.5 * (texture(uPicture, vUv + along) + texture(uPicture, vUv - along));
}
