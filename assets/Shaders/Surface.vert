// Everything in the world. Variants: LIT (meshes), TEXTURED, MELT.
// Light is worked out here, once a vertex; the fragment shader only decides how much of the sun arrives.

layout(location = 0) in vec3 aPosition;  // world space
layout(location = 1) in vec4 aNormal;    // w: gloss, or negative when unlit
layout(location = 2) in vec4 aColor;     // premultiplied
layout(location = 3) in vec2 aUv;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec3 uCurve;     // x and y for each squared unit beyond z
uniform vec2 uFogRange;  // start, and 1 / depth

out vec4 vColor;
out float vFog;
#if defined(TEXTURED) || defined(MELT)
out vec2 vUv;
#endif

#ifdef LIT
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform mat4 uToShadow;
uniform vec2 uShadowFade;   // depths between which live shadows fade away
uniform vec3 uLevelShadow;  // 1 / width, 1 / height, offset

out vec3 vSun;
out vec4 vShadow;  // w: the least sun that it lets through
out vec3 vLevel;   // z: the same

const float kNormalOffset = 0.09;  // keeps a face out of its own shadow
#endif

void main() {
    float ahead = max(aPosition.z - uCurve.z, 0.0);
    gl_Position = uViewProjection * vec4(aPosition + vec3(uCurve.x, -uCurve.y, 0.0) * ahead * ahead, 1.0);
    // Unlike the distance, the depth interpolates exactly over a large triangle.
    float depth = dot(aPosition - uEye, uForward);
    vFog = (depth - uFogRange.x) * uFogRange.y;
    vColor = aColor;
#if defined(TEXTURED) || defined(MELT)
    vUv = aUv;
#endif

#ifdef LIT
    vec3 normal = aNormal.xyz;
    vec3 toEye = normalize(uEye - aPosition);
    float lit = step(0.0, aNormal.w);
    float gloss = max(aNormal.w, 0.0);
    float sunward = max(dot(normal, uToSun), 0.0);
    float grazing = 1.0 - abs(dot(normal, toEye));

    // A broad lobe from a lamp between the sun and the eye: with flat faces a sharp one would seldom show.
    float highlight = max(dot(normal, normalize(uToSun + 2.0 * toEye)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    vec3 sheen = uSkyLight * (0.3 * gloss * grazing * grazing * grazing * aColor.a);
    vec3 ambient = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
    vColor.rgb = mix(aColor.rgb, aColor.rgb * ambient + sheen, lit);
    vSun = lit * uSunColor * (aColor.rgb * sunward + 0.5 * gloss * highlight * highlight * aColor.a);

    vShadow = vec4((uToShadow * vec4(aPosition + normal * kNormalOffset, 1.0)).xyz,
                   (depth - uShadowFade.x) / (uShadowFade.y - uShadowFade.x));
    vLevel = vec3(aPosition.x * uLevelShadow.x + 0.5, (uLevelShadow.z - aPosition.z) * uLevelShadow.y,
                  smoothstep(0.5, 3.0, aPosition.y));
#endif
}
