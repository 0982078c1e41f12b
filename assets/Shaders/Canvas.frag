uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;      // premultiplied
flat in vec2 vInk;   // the distance field's value at the ink's edge, and the pixels that a whole step of it spans

out vec4 oColor;

// A sprite keeps its finer mipmap until it is shrunk to half, so it is never stretched out of a coarser one.
const float kMipmapBias = -0.5;

void main() {
#if defined(GLYPHS)
    float field = texture(uTexture, vUv).r;
    // Type so small that its smooth edge is wider than the field would otherwise show its quads.
    float sharpness = max(vInk.y, 0.5 / vInk.x);
    oColor = vColor * clamp((field - vInk.x) * sharpness + 0.5, 0.0, 1.0);
#elif defined(PICTURE)
    oColor = vColor * texture(uTexture, vUv, kMipmapBias);
#else
    oColor = vColor;
#endif
}
