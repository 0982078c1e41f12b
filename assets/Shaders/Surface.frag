uniform vec3 uFogColor;

in vec4 vColor;
in float vFog;
#if defined(TEXTURED) || defined(MELT)
in vec2 vUv;
#endif

#ifdef LIT
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uLevelShadowMap;
in vec3 vSun;
in vec4 vShadow;
in vec3 vLevel;
#endif

#ifdef TEXTURED
uniform sampler2D uTexture;
#endif

#ifdef MELT
uniform float uMelt;
const vec3 kMeltGlow = vec3(1.0, 0.66, 0.16);
#endif

out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef LIT
    float live = max(texture(uShadowMap, vShadow.xyz), vShadow.w);
    float baked = max(texture(uLevelShadowMap, vLevel.xy).r, vLevel.z);
    color.rgb += vSun * min(live, baked);
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef MELT
    // A ragged, glowing edge that runs down from the top.
    float drips = 0.07 * sin(vUv.x * 23.0) + 0.05 * sin(vUv.x * 51.0 + vUv.y * 17.0);
    float left = (1.0 - uMelt) * 1.4 - 0.12 - vUv.y - drips;
    if (left < 0.0) discard;
    color.rgb = mix(kMeltGlow * color.a, color.rgb, smoothstep(0.05, 0.16, left));
#endif
    oColor = vec4(mix(color.rgb, uFogColor * color.a, clamp(vFog, 0.0, 1.0)), color.a);
}
